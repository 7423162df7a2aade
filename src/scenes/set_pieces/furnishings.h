#pragma once

#include "engine/render/sprite_renderer.h"

#include <array>
#include <map>

namespace veyla::scenes {

/// Puts on the armchair what the story has left there. The objects begin inactive.
class SleepChairElementsController : public Component {
public:
    using Cats = std::map<std::string, Handle<Object>, std::less<>>;

    SleepChairElementsController(Handle<Object> gun, Cats cats) : gun(gun), cats(std::move(cats)) {}

private:
    void OnCreate() override;

    Handle<Object> gun;
    Cats cats;
};

/// The kitchen's clock. It says 13:20, like all the others, until it loses a minute.
class CatClock : public Component {
public:
    struct Parts {
        /// Indexed by digit.
        std::vector<Sprite> numbersSprites;
        /// The tens and units of the hours, then of the minutes.
        std::array<Handle<SpriteRenderer>, 4> digits;
        Handle<Object> timeTickers;
        Handle<SpriteRenderer> fader;
    };

    explicit CatClock(Parts parts) : parts(std::move(parts)) {}

private:
    static constexpr int HOURS = 13;
    static constexpr int MINUTES = 20;
    static constexpr float BLINK_SECONDS = 0.5f;
    static constexpr int BLINK_THAT_LOSES_A_MINUTE = 5;
    static constexpr float FADE_DELAY = 2;
    static constexpr float SPEED = 1;

    void OnEnable() override;
    void ShowTime(int hours, int minutes);
    Routine Blink();

    Parts parts;
    RoutineHandle blinking;
};

} // namespace veyla::scenes
