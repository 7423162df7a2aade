/*
 * Steps through a list of sprites by comparing game time with the moment the next frame is due.
 * Playing only resets the counters; the sprite changes in the update, after the frame's number has
 * been emitted. Until a renderer has been found updates do nothing, so an animation requested
 * earlier waits.
 */
#include "framework/effects/simple_animator.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace veyla {

SimpleAnimator::SimpleAnimator(std::vector<Anim> animations, bool startAnimating)
    : animations(std::move(animations)), startAnimating(startAnimating) {}

void SimpleAnimator::OnStart() {
    const std::vector<SpriteRenderer*> renderers = GetObject().GetAllBelow<SpriteRenderer>();
    if (renderers.empty()) {
        Log::Warning("{}: Couldn't find SpriteRenderer", GetObject().Name());
        return;
    }
    spriteRenderer = renderers.front();
    if (startAnimating && !animations.empty())
        PlayByIndex(0);
}

void SimpleAnimator::Play(std::string_view name) {
    const auto found = std::ranges::find(animations, name, &Anim::name);
    if (found == animations.end())
        Log::Error("{}: No such animation: {}", GetObject().Name(), name);
    else
        PlayByIndex(static_cast<int>(found - animations.begin()));
}

void SimpleAnimator::PlayByIndex(int index) {
    if (index < 0)
        return;
    if (index >= std::ssize(animations)) {
        Log::Error("{}: No such animation: {}", GetObject().Name(), index);
        return;
    }
    currentIndex = index;
    // The update adds 1 before it shows anything, so -1 leads to frame 0, due at once.
    currentFrame = -1;
    secsPerFrame = 1 / Current().framesPerSec;
    playing = true;
    nextFrameTime = Clock::Time();
}

void SimpleAnimator::Resume() {
    playing = !animations.empty();
    ResetNextFrameTime();
}

void SimpleAnimator::ResetNextFrameTime() {
    nextFrameTime = Clock::Time() + secsPerFrame;
}

void SimpleAnimator::OnUpdate() {
    if (!playing || !spriteRenderer || Clock::Time() + Clock::TOLERANCE < nextFrameTime)
        return;
    ++currentFrame;
    if (IsDone()) {
        // An empty list is done even at frame 0, so looping it would read past its end below.
        if (!Current().loop || Current().frames.empty()) {
            playing = false;
            return;
        }
        currentFrame = 0;
    }
    frameChanged.Emit(currentFrame);
    // A listener may have played another animation, which then shows at the next update.
    if (currentFrame < 0)
        return;
    spriteRenderer->SetSprite(Current().frames.at(currentFrame));
    Log::Debug("currentFrame = {}", currentFrame);
    // Counted from the due time and not from now, so a late update does not slow the rate: at 5
    // frames a second, a frame due at 1.0 and shown at 1.05 is followed by one due at 1.2.
    nextFrameTime += secsPerFrame;
}

} // namespace veyla
