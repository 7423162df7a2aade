/*
 * Builds a digit clock from six digit pictures and two separators, and redraws it on demand. The
 * constructor creates the child objects and keeps handles to them; Show and SetColor then reach
 * them through ChangePicture, so callers need not care which medium draws them. A reading becomes
 * a string of six characters, each of which picks one frame.
 */
#include "story/time/clocks/clock_face.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

#include <fmt/core.h>

namespace veyla::story {

namespace {

// Three pairs, for hours, minutes and seconds. Each separator sits halfway between two pairs, as
// -7.5 does between -12 and -3.
constexpr std::array<float, 6> DIGIT_POSITIONS{-18, -12, -3, 3, 12, 18};
constexpr std::array<float, 2> DOTS_POSITIONS{-7.5f, 7.5f};

Object& AddPicture(Object& parent, std::string name, float x, Sprite sprite, ClockFace::Medium medium) {
    const Placement placement{.position = {x, 0}};
    if (medium == ClockFace::Medium::IMAGES) {
        return AddImage(parent, std::move(name), placement, {.sprite = sprite, .blocksPointer = false}).GetObject();
    }
    return parent.AddChild(std::move(name), placement)
        .Add<SpriteRenderer>(sprite, SortingLayer::FOREGROUND)
        .GetObject();
}

/// Calls `change` with the object's image or sprite renderer, whichever it has.
template <class Change>
void ChangePicture(const Object& object, Change change) {
    if (auto* image = object.Get<Image>()) {
        change(*image);
    } else {
        change(*object.Get<SpriteRenderer>());
    }
}

} // namespace

ClockReading ClockFace::Capped(int totalSeconds) {
    // 360000 seconds would be 100 hours, of which Show draws only the 10, so the limit is one
    // second less. A negative total becomes 0.
    return ClockReading::Of(std::clamp(totalSeconds, 0, MAX_TIME_ALLOWED - 1));
}

ClockFace::ClockFace(Object& parent, Medium medium, Color color) : numbersSprites(Sprite::Frames("clock/face/digit")) {
    for (const float x : DIGIT_POSITIONS) {
        digits.emplace_back(AddPicture(parent, "Digit", x, "clock/face/digit", medium));
    }
    for (const float x : DOTS_POSITIONS) {
        dots.emplace_back(AddPicture(parent, "Dots", x, "clock/face/dots", medium));
    }
    SetColor(color);
}

void ClockFace::Show(const ClockReading& reading) const {
    std::string text;
    // Each value gives two characters, so 5:07:30 becomes 050730 and fills the six digits. The
    // values must not be negative, since a minus sign picks no frame.
    for (const int value : {reading.hours, reading.minutes, reading.seconds}) {
        text += fmt::format("{:02}", value).substr(0, 2);
    }
    for (std::size_t place = 0; place < digits.size(); ++place) {
        const Sprite number = numbersSprites.at(text[place] - '0');
        ChangePicture(*digits[place], [number](auto& picture) { picture.SetSprite(number); });
    }
}

void ClockFace::ShowDots(bool first, bool second) const {
    dots.front()->SetActive(first);
    dots.back()->SetActive(second);
}

void ClockFace::SetColor(Color color) const {
    for (const auto* objects : {&digits, &dots}) {
        for (const Handle<Object>& object : *objects) {
            ChangePicture(*object, [color](auto& picture) { picture.SetColor(color); });
        }
    }
}

} // namespace veyla::story
