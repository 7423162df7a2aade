/*
 * Turns playing time into frame numbers counted from 1 and tells listeners of the frames reached.
 * Goto swaps in a new Playback at the wanted frame; Animate moves it on and calls Announce for the
 * frames passed. The announced count runs beside the playback's clock, and a frame is due once the
 * clock has caught up with the count.
 */
#include "engine/animation/flipbook.h"

#include "engine/core/log.h"

namespace veyla {

namespace {

AnimatorController::Ref TableOf(Clip only) {
    AnimatorController table;
    table.states.push_back({only.name, std::move(only)});
    return std::make_shared<const AnimatorController>(std::move(table));
}

} // namespace

Flipbook::Flipbook(AnimatorController::Ref table)
    : sequences(table->states.empty() ? TableOf({}) : std::move(table)), sequence(&sequences->states.front().clip) {}

Flipbook::Flipbook(Clip only) : Flipbook(TableOf(std::move(only))) {}

void Flipbook::SetSequence(std::string_view name) {
    const AnimatorState* state = sequences->Find(name);
    if (!state) {
        Log::Error(R"(The flipbook "{}" has no sequence "{}")", GetObject().Name(), name);
        return;
    }
    sequence = &state->clip;
    Goto(1);
}

int Flipbook::FrameCount() const {
    // Never none: whoever waits for the last frame of a picture that is missing must not wait for ever.
    return std::max(1, static_cast<int>(std::ceil(sequence->length)));
}

void Flipbook::GotoAndPlay(int target) {
    Goto(target);
    Play();
}

void Flipbook::GotoAndStop(int target) {
    Goto(target);
    Stop();
}

void Flipbook::Goto(int target) {
    // The old values go back first, because the new Playback records what it finds as the values
    // to restore.
    if (playback)
        playback->Restore();
    frame = std::clamp(target, 1, FrameCount());
    announced = frame - 1;
    playback = std::make_shared<Playback>(*sequence, GetObject(), frame - 1);
    playback->Show();
}

void Flipbook::Animate(float seconds) {
    if (!playing)
        return;
    // A listener may call Goto and replace the playback; this copy keeps the old one alive and
    // lets the loop below notice the change.
    const std::shared_ptr<Playback> running = playback;
    // Right after a Goto the target frame is still unannounced, so time stands still for this
    // turn.
    if (announced > static_cast<std::int64_t>(running->Elapsed()))
        running->Advance(seconds);
    running->Show();

    while (playing && running == playback && IsRunning() &&
           announced <= static_cast<std::int64_t>(running->Elapsed())) {
        // With 4 frames, the last is announced at 3 elapsed frames and the stop comes at 4, so it
        // gets its full time.
        if (!sequence->loop && announced >= FrameCount()) {
            Stop();
            return;
        }
        frame = static_cast<int>(announced++ % FrameCount()) + 1;
        Announce();
    }
}

void Flipbook::Announce() {
    const auto signal = frameSignals.find(frame);
    if (signal == frameSignals.end())
        return;
    std::vector<std::string> events;
    for (const Cue& cue : sequence->cues)
        if (static_cast<int>(cue.frame) + 1 == frame)
            events.push_back(cue.name);
    signal->second.Emit(events);
}

} // namespace veyla
