/*
 * Plays a walk by running the engine one frame at a time and injecting input between frames. Steps
 * come in through Walk, and whatever they wait for or send ends in Frame, the one place that
 * advances the game and notices that it has quit. Input is queued first and taken in by the frames
 * that follow, so the order of injecting and running matters throughout. The walker remembers
 * which pointer it uses and whether that is pressed; the rest it asks of the game.
 */
#include "walk/walker.h"

#include "engine/core/application.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/net/reachability.h"
#include "engine/text/unicode.h"
#include "walk/steps.h"

#include <fmt/core.h>

namespace veyla::walk {
namespace {

constexpr int PAD = 0;
/// Some targets blink or bob for ever.
constexpr double SETTLING_SECONDS = 1.5;

// Rounds to the nearest frame, because a division that lands just under a whole number would lose
// a frame if it were cut off. Less than half a frame gives 0.
std::int64_t FramesIn(double seconds) {
    return std::llround(seconds / Clock::FRAME_SECONDS);
}

std::string Report(std::size_t number, std::string_view line, std::string_view reason) {
    std::string report = fmt::format("line {}: {}\n{}\nvisible texts:", number, Trim(line), reason);
    for (const std::string& text : VisibleTexts())
        report += "\n  " + text;
    return report;
}

template <class Action>
void ForEachStep(std::string_view steps, Action act) {
    // Blank lines are skipped but still counted, so the number in a report matches the line in the
    // text.
    const std::vector<std::string_view> lines = Split(steps, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            // Built inside the try, so that a line which cannot be parsed is reported with its
            // number too.
            if (Arguments arguments(lines[i]); !arguments.IsEmpty())
                act(StepNamed(arguments.Word()), arguments);
        } catch (const std::runtime_error& failure) {
            throw StepFailure(Report(i + 1, lines[i], failure.what()));
        }
    }
}

} // namespace

Walker::Walker(Engine& engine) : engine(engine) {
    Reachability::Override(true);
}

void Walker::Walk(std::string_view steps) {
    // A misspelt step is found before minutes of play, not after them.
    ForEachStep(steps, [](const Step&, Arguments&) {});
    // Leftover arguments are looked for after the step has run, so its effects have already
    // happened when they fail it.
    ForEachStep(steps, [this](const Step& step, Arguments& arguments) {
        step.run(*this, arguments);
        arguments.End();
    });
}

void Walker::Frame() {
    if (hasQuit)
        throw StepFailure("the game has quit");
    engine.Step();
    // Read after the step, so the frame that asks to quit still completes. The check at the top
    // keeps Quit from being called twice.
    hasQuit = Application::IsQuitRequested();
    if (hasQuit)
        engine.Quit();
}

void Walker::Wait(double seconds) {
    // Stops quietly at a quit, where a further Frame would throw.
    for (std::int64_t left = FramesIn(seconds); left > 0 && !hasQuit; --left)
        Frame();
}

bool Walker::WaitFor(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time, so it gets a look at the start and one after the
    // last frame: 3 frames allow 4 tests, and 0 seconds allow one.
    for (std::int64_t left = FramesIn(seconds); !condition(); --left) {
        if (left == 0)
            return false;
        Frame();
    }
    return true;
}

void Walker::Require(const std::function<bool()>& condition, double seconds, std::string_view problem) {
    if (!WaitFor(condition, seconds))
        throw StepFailure(fmt::format("{} after {} s", problem, seconds));
}

void Walker::StayAway(double seconds) {
    engine.SetFocused(false);
    engine.SetPaused(true);
    // No frame runs between pausing and resuming, so the game meets the whole gap at once in the
    // frame at the end.
    Clock::Current().Skip(seconds);
    engine.SetPaused(false);
    engine.SetFocused(true);
    Frame();
}

void Walker::Send(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events)
        Input::Inject(event);
    // All the events are queued before the first frame, and taking them in may need several. After
    // a quit the rest stay queued and nothing throws, so a key or finger can still be let go.
    while (Input::HasQueuedEvents() && !hasQuit)
        Frame();
}

Vec2 Walker::Reach(const Place& place, double seconds) {
    // A bare point is taken as it is, with no wait and no test of what lies there.
    if (const auto* point = std::get_if<Vec2>(&place))
        return *point;
    Sighting now;
    Sighting before;
    std::int64_t framesOpen = 0;
    // Runs once before each frame of the wait. The place is ready when two looks in a row agree
    // and the fade is over, or when it has stayed open for longer than the settling time. One look
    // that is not open starts the count again.
    const auto isReady = [&] {
        before = std::exchange(now, Look(place));
        framesOpen = now.reach == Sighting::Reach::OPEN ? framesOpen + 1 : 0;
        return framesOpen > 0 && ((now == before && IsFadedIn()) || framesOpen > FramesIn(SETTLING_SECONDS));
    };
    // Time may run out while the place is open but still moving; the latest point is then good
    // enough.
    if (WaitFor(isReady, seconds) || framesOpen > 0)
        return now.point;
    const bool absent = now.reach == Sighting::Reach::ABSENT;
    throw StepFailure(fmt::format("{} is {} after {} s", Describe(place),
                                  absent ? "not on the screen" : "covered or not interactable", seconds));
}

Vec2 Walker::Locate(const Place& place) {
    Require([&] { return Look(place).reach != Sighting::Reach::ABSENT; }, PATIENCE_SECONDS,
            Describe(place) + " is not on the screen");
    return Look(place).point;
}

void Walker::Tap(const Place& place, double seconds) {
    Press(Reach(place, seconds));
    Release();
}

void Walker::Press(Vec2 point) {
    // The mouse has to arrive, with a frame to hover, before it goes down. A finger has no
    // position until it touches.
    if (pointer == input::MOUSE_FINGER)
        Move(point);
    Send({input::FingerDown{pointer, point}});
    isPressed = true;
}

void Walker::Move(Vec2 point, double seconds) {
    // A lifted finger has nothing to move, but the step still takes its time.
    if (pointer != input::MOUSE_FINGER && !isPressed) {
        Wait(seconds);
        return;
    }
    const Vec2 from = Input::PointerPosition();
    Sweep(seconds, [&](float share) {
        const Vec2 at = Lerp(from, point, share);
        if (pointer == input::MOUSE_FINGER)
            Input::Inject(input::MouseMoved{at});
        else
            Input::Inject(input::FingerDown{pointer, at});
    });
}

void Walker::Release() {
    Send({input::FingerUp{pointer}});
    isPressed = false;
    // One more frame lets the game respond to the release. Wait is used because the release may
    // have quit the game, and Frame would then throw.
    Wait(Clock::FRAME_SECONDS);
}

void Walker::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    Move(to, seconds);
    Release();
}

void Walker::Sweep(double seconds, const std::function<void(float)>& show) {
    // At least one frame, so even 0 seconds reaches the end. Four frames give shares of 0.25, 0.5,
    // 0.75 and exactly 1.
    const std::int64_t frames = std::max<std::int64_t>(FramesIn(seconds), 1);
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        show(static_cast<float>(frame) / static_cast<float>(frames));
        Frame();
    }
}

void Walker::Type(std::string_view text) {
    Require([] { return Input::TextInputArea().has_value(); }, PATIENCE_SECONDS, "no text field has the focus");
    // Split by code point, so a letter of several bytes stays whole, and each is sent separately,
    // as typing would be.
    for (const char32_t character : unicode::ToCodePoints(text))
        Send({input::TextTyped{unicode::ToUtf8(character)}});
}

void Walker::PressKey(Key key, double seconds) {
    Input::Inject(input::KeyChanged{key, true});
    Frame();
    // The key has already been down for one frame. With 0 seconds this is negative and adds none.
    Wait(seconds - Clock::FRAME_SECONDS);
    Send({input::KeyChanged{key, false}});
}

void Walker::PressControl(ControlType control, double seconds) {
    SetControl(control, 1);
    Wait(seconds - Clock::FRAME_SECONDS);
    SetControl(control, 0);
}

void Walker::SetControl(ControlType control, float value) {
    // The connection goes first in the same batch, so the pad exists when its control moves.
    Send({input::PadConnected{PAD, true}, input::PadControlMoved{PAD, control, value}});
}

void Walker::SetStick(Stick stick, Vec2 value) {
    Send({input::PadConnected{PAD, true}, input::PadStickMoved{PAD, stick, value}});
}

bool Walker::HoldsPad() {
    return Input::PadCount() > 0;
}

void Walker::Operate(const Place& place, ControlType control) {
    if (!HoldsPad())
        return Tap(place);
    // Called for the wait alone: a control press carries no position, so the point is dropped.
    Reach(place);
    PressControl(control);
}

void Walker::PlugPad(bool plugged) {
    Send({input::PadConnected{PAD, plugged}});
}

} // namespace veyla::walk
