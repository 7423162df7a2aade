#include "puzzles/plates/plate_rules.h"

#include "engine/core/random.h"

#include <cmath>

namespace veyla::puzzles {
namespace {

constexpr Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

constexpr PlateLook RUVORE{0, Rgb(246, 139, 139), Rgb(246, 65, 65)};
constexpr PlateLook ZIDAR{1, Rgb(77, 191, 88), Rgb(116, 240, 128)};
constexpr PlateLook DEROVER{2, Rgb(169, 155, 135), Rgb(214, 185, 143)};

} // namespace

PlateLook PlateFor(std::string_view plate) {
    if (plate == "Zidar")
        return ZIDAR;
    if (plate == "Derover")
        return DEROVER;
    return RUVORE;
}

PlateLook PlateNumbered(int number) {
    return number == ZIDAR.number ? ZIDAR : number == DEROVER.number ? DEROVER : RUVORE;
}

Vec2 DrawScatterPoint(Vec2 area, Vec2 freeArea) {
    const int width = static_cast<int>(area.x);
    const int height = static_cast<int>(area.y);
    const int x0 = Random::Range(0, width);
    const int y0 = Random::Range(x0 < static_cast<int>(freeArea.x) ? static_cast<int>(freeArea.y) : 0, height);
    const bool left = Random::Range(-1, 1) == -1;
    const bool down = Random::Range(-1, 2) == -1;
    return {static_cast<float>(left ? -x0 : x0), static_cast<float>(down ? -y0 : y0)};
}

} // namespace veyla::puzzles
