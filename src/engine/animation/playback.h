#pragma once

#include "engine/animation/clip.h"
#include "engine/core/component.h"
#include "engine/core/service.h"

#include <vector>

namespace veyla {

/// One playing of a clip on an object: where it has got to, what that looks like, and which cues are due.
class Playback {
public:
    /// The clip must outlive this. Cues at the starting frame are due at once; earlier ones never are.
    Playback(const Clip& clip, Object& object, double frame = 0);

    void Advance(float seconds);
    /// Frames since the start, which go on counting past the clip's end.
    double Elapsed() const;
    /// The place within the clip.
    float Frame() const;
    /// 1 for each time that the clip has been played through.
    float NormalizedTime() const;

    /// Sets the object's sprite and the tracked properties.
    void Show();
    /// Gives the tracked properties the values that they had before this playback.
    void Restore();
    /// The next cue that time has reached, if any. Each is given once a lap, however large the steps.
    const Cue* TakeDueCue();

private:
    struct Binding {
        const Track* track;
        Handle<Object> target;
        Vec2 before;
    };

    bool Loops() const { return clip->loop && clip->length > 0; }

    const Clip* clip;
    Handle<Object> object;
    std::vector<Binding> bindings;
    double elapsed;
    double lapStart = 0;
    std::size_t nextCue = 0;
    Sprite shown;
};

/// A component that takes a turn in the frame's animation phase while it is running.
class Animated : public Component {
protected:
    /// A subclass that overrides this calls it too.
    void OnEnable() override;

private:
    friend class Animations;

    virtual void Animate(float seconds) = 0;

    bool listed = false;
};

/// Gives the animated components their turns, in the order in which they began to run.
class Animations : public Service<Animations> {
public:
    void Advance();

private:
    friend class Animated;

    std::vector<Handle<Animated>> members;
};

} // namespace veyla
