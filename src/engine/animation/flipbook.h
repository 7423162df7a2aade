#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/playback.h"

#include <map>
#include <optional>

namespace veyla {

/// Plays one sequence of frames at a time on its object's SpriteRenderer or Image, like a film that can be stopped and
/// wound. Its frames are numbered from 1. It begins stopped on the first frame of its first sequence.
class Flipbook : public Animated {
public:
    /// The sequences are the clips of "animations/<name>.json".
    explicit Flipbook(std::string_view name) : Flipbook(AnimatorController::Load(name)) {}
    explicit Flipbook(AnimatorController::Ref sequences);
    explicit Flipbook(Clip only);

    /// Goes to that sequence's first frame, playing or stopped as before. An unknown name is an error.
    void SetSequence(std::string_view name);
    const Clip& Sequence() const { return *sequence; }
    int FrameCount() const;
    int CurrentFrame() const { return frame; }

    /// A sequence that does not loop stops by itself on its last frame.
    bool IsPlaying() const { return playing; }
    void Play() { playing = true; }
    void Stop() { playing = false; }
    void GotoAndPlay(int target);
    void GotoAndStop(int target);

    /// Sent whenever playing reaches that frame, even if it is passed too quickly to be drawn. It gives the names of
    /// the frame's events, which may be none.
    Signal<const std::vector<std::string>&>& FrameReached(int target) { return frameSignals[target]; }

private:
    void OnCreate() override { Goto(frame); }
    void Animate(float seconds) override;

    void Goto(int target);
    void Announce();

    AnimatorController::Ref sequences;
    const Clip* sequence = nullptr;
    std::shared_ptr<Playback> playback;
    int frame = 1;
    /// How many frames lie before the next one to announce, counted through all laps.
    std::int64_t announced = 0;
    bool playing = false;
    std::map<int, Signal<const std::vector<std::string>&>> frameSignals;
};

} // namespace veyla
