/*
 * Turns a saucer's name or number into its look, falling back to red for unknown values, and draws
 * random places for loose pieces.
 */
#include "puzzles/plates/plate_rules.h"

#include "engine/core/random.h"

#include <cmath>

namespace veyla::puzzles {
namespace {

// The numbers follow the order of CATS in the scene, so the two must change together.
constexpr PlateLook RUVORE{0, Color::Hex(0xF68B8B), Color::Hex(0xF64141)};
constexpr PlateLook ZIDAR{1, Color::Hex(0x4DBF58), Color::Hex(0x74F080)};
constexpr PlateLook DEROVER{2, Color::Hex(0xA99B87), Color::Hex(0xD6B98F)};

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
    // Only a narrow x pushes y outwards: with a free area of 44 by 44, x0 = 30 draws y0 from 44
    // up, while x0 = 60 may draw it from 0.
    const int y0 = Random::Range(x0 < static_cast<int>(freeArea.x) ? static_cast<int>(freeArea.y) : 0, height);
    const bool left = Random::Range(-1, 1) == -1;
    const bool down = Random::Range(-1, 2) == -1;
    return {static_cast<float>(left ? -x0 : x0), static_cast<float>(down ? -y0 : y0)};
}

} // namespace veyla::puzzles
