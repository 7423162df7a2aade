#pragma once

#include "scenes/deaths/death_abyss.h"
#include "scenes/interlude_events.h"

namespace veyla {
struct SceneEvent;
}

namespace veyla::scenes {

/// A looping sound that a cue of the character's clip starts. It is heard on an inactive object too.
class DeathSoundLoop : public Component {
protected:
    DeathSoundLoop(std::string soundId, AnimationEventID startCue) : soundId(std::move(soundId)), startCue(startCue) {}

    void OnCreate() override { Listen(&DeathSoundLoop::StartOnCue); }
    void StopLoop() const;

private:
    void StartOnCue(const InterludeAnimationEvent& event);

    std::string soundId;
    AnimationEventID startCue;
    /// No effect has the id 0.
    int loopAudioID = 0;
};

/// The cabinet's tune, which another cue stops.
class DeathByArcade : public DeathSoundLoop {
public:
    DeathByArcade();

private:
    void OnCreate() override;
    void StopOnCue(const InterludeAnimationEvent& event);
};

/// The fire, which burns until the scene is left.
class DeathByFireStatues : public DeathSoundLoop {
public:
    DeathByFireStatues();

private:
    void OnCreate() override;
    void OnSceneEvent(const SceneEvent& event);
};

/// Shows the telescope as it is before and after a death, on the cues of the character's clip.
class DeathElementsController : public Singleton<DeathElementsController> {
public:
    DeathElementsController(Handle<SpriteRenderer> telscopeDeathPre, Handle<SpriteRenderer> telscopeDeathPost)
        : telscopeDeathPre(telscopeDeathPre), telscopeDeathPost(telscopeDeathPost) {}

    void PerformActionElement(InterludeDeathElementEventID id, bool enable);

private:
    void OnCreate() override;
    void OnDeathElementsEvent(const InterludeDeathElementsEvent& event);

    Handle<SpriteRenderer> telscopeDeathPre;
    Handle<SpriteRenderer> telscopeDeathPost;
};

/// Puts the lights out a moment after the plug has been pulled.
class DeathDisconnectionScript : public Component {
public:
    explicit DeathDisconnectionScript(std::vector<Handle<Object>> lights) : lights(std::move(lights)) {}

private:
    static constexpr float DELAY = 3;

    void OnCreate() override { Start(PutLightsOut()); }
    Routine PutLightsOut();

    std::vector<Handle<Object>> lights;
};

/// Adds what that death needs beyond the house, which for most is nothing. `holder` is the house's root.
void LoadDeathComponents(std::string_view actionSequenceId, Object& holder, Object& character);

} // namespace veyla::scenes
