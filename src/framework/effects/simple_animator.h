#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

#include <string>
#include <vector>

namespace veyla {

class SpriteRenderer;

/// Plays lists of frames on the first sprite renderer on or below its object.
class SimpleAnimator : public Component {
public:
    struct Anim {
        std::string name;
        std::vector<Sprite> frames;
        float framesPerSec = 5;
        bool loop = true;
    };

    /// With `startAnimating`, the first animation plays when it starts.
    explicit SimpleAnimator(std::vector<Anim> animations, bool startAnimating = false);

    /// Gives the number of each frame just before it shows.
    Signal<int> frameChanged;

    /// The first frame shows at the next update. An unknown name, or an index past the list, is logged and changes
    /// nothing; a negative index is ignored.
    void Play(std::string_view name);
    void PlayByIndex(int index);
    void Stop() { playing = false; }
    void Resume();

    bool IsPlaying() const { return playing; }
    /// Whether an animation that does not loop has run past its last frame.
    bool IsDone() const { return !animations.empty() && currentFrame >= std::ssize(Current().frames); }
    /// -1 before the first frame.
    int CurrentFrame() const { return currentFrame; }
    /// The animation that plays, or that played last.
    int CurrentIndex() const { return currentIndex; }

    /// In game time. Giving one animator the time of another puts them in step.
    double GetNextFrameTime() const { return nextFrameTime; }
    void SetNextFrameTime(double time) { nextFrameTime = time; }
    void ResetNextFrameTime();

    /// Each animation's rate is read when it is played.
    std::vector<Anim> animations;
    float secsPerFrame = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    const Anim& Current() const { return animations.at(currentIndex); }

    bool startAnimating;
    Handle<SpriteRenderer> spriteRenderer;
    int currentIndex = 0;
    int currentFrame = -1;
    bool playing = false;
    double nextFrameTime = 0;
};

} // namespace veyla
