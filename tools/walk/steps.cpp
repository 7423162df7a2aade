/*
 * Turns one line of a walk into an act of the simulated player. A lookup by name yields a row of
 * the table below, whose function takes its arguments from left to right and then acts through the
 * Walker or on the engine. The functions keep no state of their own, so whatever lasts from one
 * step to the next lives in the walker or the game. A bad argument or an unmet condition throws
 * StepFailure, which the loop that plays the lines turns into a report.
 */
#include "walk/steps.h"

#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/net/reachability.h"
#include "engine/render/renderer.h"
#include "engine/text/unicode.h"
#include "walk/conversation.h"
#include "walk/enter.h"
#include "walk/play.h"

#include <fmt/core.h>

#include <csignal>
#include <cstdio>

namespace veyla::walk {
namespace {

constexpr double LONG_WAIT_SECONDS = 60;

// Tried before KeyNamed, so a name here wins, whatever its case. Two names may share a key, as
// "Esc" and "Back" do.
constexpr std::pair<std::string_view, Key> OTHER_KEY_NAMES[] = {
    {"Enter", Key::RETURN}, {"Esc", Key::ESCAPE}, {"Back", Key::ESCAPE}};

Vec2 TakePair(Arguments& arguments) {
    const double x = arguments.Number();
    return {x, arguments.Number()};
}

Key TakeKey(Arguments& arguments) {
    const std::string name = arguments.Word();
    for (const auto& [otherName, key] : OTHER_KEY_NAMES)
        if (unicode::EqualsIgnoringCase(name, otherName))
            return key;
    if (const std::optional<Key> key = KeyNamed(name))
        return *key;
    throw StepFailure(fmt::format("there is no key \"{}\"", name));
}

ControlType TakeControl(Arguments& arguments) {
    const std::string name = arguments.Word();
    if (const std::optional<ControlType> control = ControlNamed(name))
        return *control;
    throw StepFailure(fmt::format("a pad has no control \"{}\"", name));
}

// Looking

void See(Walker& walker, Arguments& arguments) {
    // Taken in a statement of its own, because C++ does not fix the order in which the arguments
    // of one call are evaluated, and the text comes before the seconds on the line.
    const std::string text = arguments.Text();
    walker.Require([&] { return Sees(text); }, arguments.OptionalSeconds().value_or(LONG_WAIT_SECONDS),
                   "the text is not visible");
}

void Gone(Walker& walker, Arguments& arguments) {
    const std::string text = arguments.Text();
    walker.Require([&] { return !Sees(text); }, arguments.OptionalSeconds().value_or(LONG_WAIT_SECONDS),
                   "the text is still visible");
}

// Judges the present frame and lets no time pass, unlike Gone, which gives the text time to
// disappear.
void Absent(Walker&, Arguments& arguments) {
    if (Sees(arguments.Text()))
        throw StepFailure("the text is visible");
}

void Scene(Walker& walker, Arguments& arguments) {
    const int index = arguments.Integer();
    const double seconds = arguments.OptionalSeconds().value_or(LONG_WAIT_SECONDS);
    // The right index is not enough: the scene must also have faded in, so that the next step does
    // not act during the transition. The failure tells the two cases apart, as in "scene 2 is
    // shown, not faded in, after 60 s".
    if (!walker.WaitFor([&] { return Scenes::ActiveIndex() == index && IsFadedIn(); }, seconds)) {
        throw StepFailure(fmt::format("scene {} is shown{} after {} s", Scenes::ActiveIndex(),
                                      IsFadedIn() ? "" : ", not faded in,", seconds));
    }
}

void Closed(Walker& walker, Arguments& arguments) {
    // WaitFor tests the condition before it runs a frame, so a quit ends the wait before Frame can
    // throw for it.
    walker.Require([&] { return walker.HasQuit(); }, arguments.OptionalSeconds().value_or(LONG_WAIT_SECONDS),
                   "the game is still running");
}

void Shot(Walker&, Arguments& arguments) {
    const std::string file = arguments.Word();
    if (!Renderer::Screenshot().SavePng(file))
        throw StepFailure(fmt::format("cannot write \"{}\"", file));
}

void Texts(Walker&, Arguments&) {
    for (const std::string& text : VisibleTexts())
        fmt::print("{}\n", text);
    // The "kill" step ends the process without flushing its buffers, so texts still held in stdout
    // would be lost.
    std::fflush(stdout);
}

// The pointer and fingers

void Tap(Walker& walker, Arguments& arguments) {
    const Place place = TakePlace(arguments);
    // The seconds limit the wait for the place to come within reach; they do not lengthen the
    // press.
    walker.Tap(place, arguments.OptionalSeconds().value_or(Walker::PATIENCE_SECONDS));
}

void Move(Walker& walker, Arguments& arguments) {
    // Locate rather than Reach, since the pointer may also go to something covered or not
    // interactable.
    const Vec2 point = walker.Locate(TakePlace(arguments));
    walker.Move(point, arguments.OptionalSeconds().value_or(0));
}

void Drag(Walker& walker, Arguments& arguments) {
    // The start must be within reach because it is pressed, while the end need only be on the
    // screen. Both points are fixed before the press, so the drag does not follow an end that
    // moves meanwhile.
    const Vec2 from = walker.Reach(TakePlace(arguments));
    const Vec2 to = walker.Locate(TakePlace(arguments));
    walker.Drag(from, to, arguments.Seconds());
}

void Finger(Walker& walker, Arguments& arguments) {
    const int finger = arguments.Integer();
    // Goes straight to the game and leaves the walker's own pointer and pressed state alone. The
    // finger stays down until "lift" names the same number.
    walker.Send({input::FingerDown{finger, walker.Locate(TakePlace(arguments))}});
}

void Pinch(Walker& walker, Arguments& arguments) {
    const Vec2 middle = walker.Locate(TakePlace(arguments));
    // Not a point: x is the gap between the fingers at the start and y the gap at the end. With
    // 100 and 300 the fingers begin 50 pixels to either side of the middle and finish 150 to
    // either side.
    const Vec2 gaps = TakePair(arguments);
    const auto spread = [&](float share) {
        const Vec2 half(Lerp(gaps.x, gaps.y, share) / 2, 0);
        Input::Inject(input::FingerDown{0, middle - half});
        Input::Inject(input::FingerDown{1, middle + half});
    };
    // Sweep's first share is already above 0, so the starting gap needs a frame of its own.
    // Without it, a pinch of one frame would show the final gap alone and no change.
    spread(0);
    walker.Frame();
    walker.Sweep(arguments.Seconds(), spread);
    walker.Send({input::FingerUp{0}, input::FingerUp{1}});
}

// Keys and the gamepad

void PressKey(Walker& walker, Arguments& arguments) {
    const Key key = TakeKey(arguments);
    walker.PressKey(key, arguments.OptionalSeconds().value_or(0));
}

void PressControl(Walker& walker, Arguments& arguments) {
    const ControlType control = TakeControl(arguments);
    walker.PressControl(control, arguments.OptionalSeconds().value_or(0));
}

void PushStick(Walker& walker, Arguments& arguments) {
    const std::string side = arguments.Word();
    if (side != "left" && side != "right")
        throw StepFailure(R"(a stick is "left" or "right")");
    const Stick stick = side == "left" ? Stick::LEFT : Stick::RIGHT;
    walker.SetStick(stick, TakePair(arguments));
    // With no seconds the stick stays pushed during the steps that follow, until another step sets
    // it.
    if (const std::optional<double> seconds = arguments.OptionalSeconds()) {
        // The push has already had a frame inside SetStick, which counts towards the time. A
        // result of zero or less waits for nothing.
        walker.Wait(*seconds - Clock::FRAME_SECONDS);
        walker.SetStick(stick, {0, 0});
    }
}

// docs/testing.md describes them.
const Step STEPS[] = {
    {"wait", [](Walker& walker, Arguments& line) { walker.Wait(line.Seconds()); }},
    {"see", See},
    {"gone", Gone},
    {"absent", Absent},
    {"scene", Scene},
    {"closed", Closed},
    {"enter", [](Walker& walker, Arguments&) { Enter(walker); }},
    {"answer", Answer},
    {"name", Name},
    {"play", Play},
    {"shot", Shot},
    {"texts", Texts},

    {"touch", [](Walker& walker, Arguments&) { walker.UseFinger(); }},
    {"tap", Tap},
    {"poke", [](Walker& walker, Arguments& line) { walker.Tap(walker.Locate(TakePlace(line))); }},
    {"press", [](Walker& walker, Arguments& line) { walker.Press(walker.Reach(TakePlace(line))); }},
    {"move", Move},
    {"release", [](Walker& walker, Arguments&) { walker.Release(); }},
    {"drag", Drag},
    {"wheel",
     [](Walker& walker, Arguments& line) { walker.Send({input::WheelTurned{static_cast<float>(line.Number())}}); }},
    {"finger", Finger},
    {"lift", [](Walker& walker, Arguments& line) { walker.Send({input::FingerUp{line.Integer()}}); }},
    {"pinch", Pinch},

    {"type", [](Walker& walker, Arguments& line) { walker.Type(line.Text()); }},
    {"key", PressKey},
    {"pad", PressControl},
    {"pad-down", [](Walker& walker, Arguments& line) { walker.SetControl(TakeControl(line), 1); }},
    {"pad-up", [](Walker& walker, Arguments& line) { walker.SetControl(TakeControl(line), 0); }},
    {"stick", PushStick},
    {"plug", [](Walker& walker, Arguments&) { walker.PlugPad(true); }},
    {"unplug", [](Walker& walker, Arguments&) { walker.PlugPad(false); }},

    {"away", [](Walker& walker, Arguments& line) { walker.StayAway(line.Seconds()); }},
    {"offline", [](Walker&, Arguments&) { Reachability::Override(false); }},
    {"online", [](Walker&, Arguments&) { Reachability::Override(true); }},
    {"kill", [](Walker&, Arguments&) { std::raise(SIGKILL); }},
};

} // namespace

// The match is exact, case included. The reference points into a constant table, so it stays valid
// for the whole run.
const Step& StepNamed(std::string_view name) {
    const Step* step = std::ranges::find(STEPS, name, &Step::name);
    if (step == std::end(STEPS))
        throw StepFailure(fmt::format("there is no step \"{}\"", name));
    return *step;
}

// The forms are told apart by looking at the next argument before taking it, so the numbers come
// last, as what remains.
Place TakePlace(Arguments& arguments) {
    if (arguments.NextIsText())
        return TextPlace{arguments.Text()};
    // The first character is the mark and not part of the name: "@door" gives "door".
    if (arguments.NextIsObject())
        return ObjectPlace{arguments.Word().substr(1)};
    const Vec2 fromTop = TakePair(arguments);
    // The engine's y grows upwards from the bottom, so it is flipped here: on a screen 720 high,
    // "100 50" becomes (100, 670). The height is read when the step runs, so a resize before it
    // counts.
    return Vec2(fromTop.x, Screen::Size().y - fromTop.y);
}

} // namespace veyla::walk
