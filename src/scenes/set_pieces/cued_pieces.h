#pragma once

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/interlude_events.h"

// The pieces that wait for a scene to start or for a cue of the character's clip.

namespace veyla::scenes {

/// Hears both kinds of signal. It has to be created before the interlude controller, which gives the first.
class CuedPiece : public Component {
protected:
    void OnCreate() override;

private:
    virtual void OnCue(AnimationEventID) {}
    virtual void OnSceneStarts(const std::string& /*sceneId*/) {}

    void HearCue(const InterludeAnimationEvent& event) { OnCue(event.eventID); }
    void HearScene(const ScriptedRoomSceneStartsEvent& event) { OnSceneStarts(event.scriptedRoomSceneID); }
};

/// The swarm of paper locusts in the office.
class LocustsController : public CuedPiece {
public:
    explicit LocustsController(Handle<Object> locusts) : locusts(locusts) {}

private:
    static constexpr float END_SECONDS = 2.5f;

    void OnCreate() override;
    void OnCue(AnimationEventID cue) override;
    void OnSceneStarts(const std::string& sceneId) override;

    Handle<Object> locusts;
};

/// The two reflections that come late.
class MirrorReflexController : public CuedPiece {
public:
    MirrorReflexController(Handle<Object> mirror1, Handle<Object> mirror2) : mirror1(mirror1), mirror2(mirror2) {}

private:
    static constexpr float FIRST_DELAY = 3;
    static constexpr float SECOND_DELAY = 12;

    void OnCreate() override;
    void OnCue(AnimationEventID cue) override;

    Handle<Object> mirror1;
    Handle<Object> mirror2;
};

/// Fades in the close view of the pistol that only fires a flag.
class FakeGunController : public CuedPiece {
public:
    explicit FakeGunController(Handle<SpriteRenderer> backgroundImage) : backgroundImage(backgroundImage) {}

private:
    static constexpr float SPEED = 2;

    void OnCue(AnimationEventID cue) override;

    Handle<SpriteRenderer> backgroundImage;
};

/// Starts the fountain's jets one by one. Its object, with all the water, is gone when she leaves by the dry basin.
class FountainController : public CuedPiece {
public:
    struct Parts {
        Handle<Object> chorroLeft;
        Handle<Object> chorroCenter;
        Handle<Object> chorroRight;
        Handle<Object> faucets;
    };

    explicit FountainController(Parts parts) : parts(parts) {}

private:
    void OnCreate() override;
    void OnCue(AnimationEventID cue) override;
    void OnSceneStarts(const std::string& sceneId) override;

    Parts parts;
};

/// Shows snow, which is the animator on its object, or one of two pictures on the television.
class TVSnowController : public CuedPiece {
public:
    TVSnowController(Sprite tvKidnapper, Sprite tvPuzzle) : tvKidnapper(tvKidnapper), tvPuzzle(tvPuzzle) {}

private:
    void OnStart() override;
    void OnCue(AnimationEventID cue) override;
    void Show(Sprite picture);

    Sprite tvKidnapper;
    Sprite tvPuzzle;
};

/// The hole in the peacock wall. The animator on its object, disabled until then, breaks it open once and for all.
class WallController : public CuedPiece {
public:
    explicit WallController(Sprite wallCrumbled) : wallCrumbled(wallCrumbled) {}

    void OnWallCrumbleEnded();

private:
    void OnCreate() override;
    void OnSceneStarts(const std::string& sceneId) override;

    Sprite wallCrumbled;
};

/// Plays the looping source on its object in the given scenes: the fountain's water, the cold, the television.
class SoundLoopController : public CuedPiece {
public:
    explicit SoundLoopController(std::vector<std::string> sceneIds, std::vector<AnimationEventID> stopCues = {})
        : sceneIds(std::move(sceneIds)), stopCues(std::move(stopCues)) {}

private:
    void OnCreate() override;
    void OnCue(AnimationEventID cue) override;

    std::vector<std::string> sceneIds;
    std::vector<AnimationEventID> stopCues;
};

} // namespace veyla::scenes
