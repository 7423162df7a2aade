/*
 * Builds a gamepad picture that starts unseen, fades in after 2 seconds and then blinks its stick
 * highlights in rounds, for as long as the picture is found fully visible before each round.
 */
#include "puzzles/common/gamepad_hint_controller.h"

#include "engine/render/sprite_renderer.h"
#include "framework/utilities/small_components.h"

namespace veyla::puzzles {
namespace {

SpriteRenderer& AddUnseen(Object& parent, std::string name, Sprite sprite) {
    Object& object = parent.AddChild(std::move(name));
    // Before the puzzle's pieces, whatever their order.
    object.Add<RenderSorter>();
    return object.Add<SpriteRenderer>(SpriteSettings{.sprite = sprite, .color = WHITE.WithAlpha(0)});
}

} // namespace

Routine GamepadHintController::Show() {
    co_await Seconds(APPEAR_AFTER_SECONDS);
    FadeTo(gamepadImage, 1, APPEAR_SECONDS);
    co_await Seconds(FIRST_BLINK_AFTER_SECONDS);
    // The wait above is longer than the fade of 0.4 seconds, so the alpha has reached 1 by now;
    // any other value ends the routine.
    while (gamepadImage->Alpha() == 1) {
        // Three blinks of a second each and a sleep of 5 make a round of 8 seconds.
        for (int blink = 0; blink < BLINKS_TOTAL; ++blink) {
            co_await FadeControls(1);
            co_await FadeControls(0);
        }
        co_await Seconds(BLINK_SLEEP_SECONDS);
    }
}

// The fades start together, so one wait covers them however many sticks there are.
Routine GamepadHintController::FadeControls(float alpha) {
    for (const Handle<SpriteRenderer>& control : showHints)
        FadeTo(control, alpha, BLINK_FADE_SECONDS);
    co_await Seconds(BLINK_FADE_SECONDS);
}

GamepadHintController& BuildGamepadHint(Object& holder, Vec2 position, const std::vector<Stick>& sticks) {
    Object& root = holder.AddChild("GamepadHint", {.position = position});
    SpriteRenderer& picture = AddUnseen(root, "Gamepad", "puzzles/gamepad/body");
    std::vector<Handle<SpriteRenderer>> highlights;
    for (const Stick stick : sticks) {
        const std::string name = stick == Stick::LEFT ? "left_stick" : "right_stick";
        highlights.emplace_back(AddUnseen(picture.GetObject(), name, "puzzles/gamepad/" + name));
    }
    return root.Add<GamepadHintController>(picture, std::move(highlights));
}

} // namespace veyla::puzzles
