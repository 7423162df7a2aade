#pragma once

#include "engine/render/sprite_renderer.h"

#include <array>

namespace veyla::scenes {

/// Makes the character seem to fall: a wall comes up over the house and races upwards behind her, until she lands.
class DeathAbyss : public Component {
public:
    /// The wall's pictures repeat at this height, in art pixels.
    static constexpr float WALL_PERIOD = 414;

    struct Parts {
        Handle<Object> wallAbyss;
        std::array<Handle<SpriteRenderer>, 2> wallImages;
        /// Inactive, and in the place where she lands.
        Handle<Object> ground;
        Handle<Object> character;
    };

    explicit DeathAbyss(Parts parts) : parts(parts) {}

    void ChangeMaxDuraction(float newMaxDuration) { maxFallingDuration = newMaxDuration; }

private:
    /// Art pixels a frame.
    static constexpr float SCROLL_SPEED = 5;
    static constexpr float WAIT_TIME = 1.2f;
    static constexpr float WALL_FADE_SECONDS = 2;
    static constexpr float FLOOR_HIT_SPEED = 0.1f;
    static constexpr float CHARACTER_Y_OFFSET = -35;
    static constexpr float HIT_SECONDS = 2;

    void OnStart() override;
    Routine Fall();
    Routine HitFloor();

    Parts parts;
    float maxFallingDuration = 5.75f;
};

/// Adds the abyss beside the roof. `holder` is the house's root.
DeathAbyss& BuildAbyss(Object& holder, Object& character);

} // namespace veyla::scenes
