#pragma once

#include "engine/render/sprite_renderer.h"

namespace veyla::scenes {

struct MoonRequestedEvent;

inline constexpr int FULL_MOON = 4;

/// From 0, the new moon, to 7, the waning crescent.
int GetMoonPhase(int year, int month, int day);

/// The eight phases, as the frames of one picture.
class Moons {
public:
    explicit Moons(std::string_view picture) : phases(Sprite::Frames(picture)) {}

    /// Anything but a phase gives the new moon.
    Sprite GetMoonSprite(int phase) const;

private:
    std::vector<Sprite> phases;
};

/// Shows today's moon on its object's sprite.
class MoonCutScene : public Component {
public:
    explicit MoonCutScene(Moons moons) : moons(std::move(moons)) {}

protected:
    void OnStart() override;

    int moonPhase = 0;

private:
    Moons moons;
};

/// The moon of the house. It also reports when the player has been shown a full one.
class MoonPhase : public MoonCutScene {
public:
    using MoonCutScene::MoonCutScene;

    void BroadcastFullMoon();

private:
    /// About as long as the camera takes to get there.
    static constexpr float REPORT_DELAY = 4;

    void OnStart() override;
    void OnMoonRequested(const MoonRequestedEvent&);
};

} // namespace veyla::scenes
