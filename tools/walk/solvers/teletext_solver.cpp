/*
 * Plays the teletext puzzle through the television's remote, one stage a call: bring the remote
 * up, type a page number, or answer the riddle on show with its colour button. Which stage is due
 * is worked out from the puzzle's state every time, so nothing is remembered between calls. Every
 * button goes through one function, which either taps it or walks the gamepad's selection to it.
 */
#include "engine/core/world.h"
#include "puzzles/teletext/mando.h"
#include "puzzles/teletext/page_contents.h"
#include "puzzles/teletext/puzzle_teletext_controller.h"
#include "walk/solvers/solvers.h"
#include "walk/walker.h"

#include <fmt/format.h>

namespace veyla::walk {

using namespace puzzles;

namespace {

constexpr double SLIDE_SECONDS = 1;
/// More presses than the remote has rows and columns means the selection is stuck.
constexpr int MOST_STEPS = 8;

// The name must match exactly; a missing button fails the step, so callers need not test the
// handle.
Handle<Object> Button(std::string_view name) {
    for (const Handle<Object>& button : PuzzleTeletextController::instance->GetNumbersTVMando())
        if (button->Name() == name)
            return button;
    throw StepFailure(fmt::format("the remote has no {}", name));
}

} // namespace

std::string ColorButtonName(BUTTON_COLOR color) {
    // The colour's value is the index, so the names must stay in the order of the enum.
    constexpr std::array<const char*, COLOR_COUNT> NAMES{"Colorred", "Colorgreen", "Coloryellow", "Colorblue"};
    return NAMES.at(static_cast<std::size_t>(color));
}

namespace {

/// Moves the gamepad's selection to the button by the pad's arrows, then presses it.
void PressByGamepad(Walker& walker, const Handle<Object>& target) {
    const auto selected = [] { return World::FindComponent<PuzzleTeletextGamepadController>()->Selected(); };
    // With nothing selected there is no position to measure from, so one push first brings up a
    // selection.
    if (!selected())
        walker.PressControl(ControlType::DPadDown);
    // The selection is read again after each press. Steps 0 to 8 may press, and the tenth round
    // throws.
    for (int step = 0; selected() != target; ++step) {
        if (step > MOST_STEPS)
            throw StepFailure(fmt::format("the selection does not reach {}", target->Name()));
        const Vec2 way = target->WorldRect().Centre() - selected()->WorldRect().Centre();
        // The larger gap is closed first and a tie goes sideways: with the target 30 to the right
        // and 50 below, the press is down.
        if (std::abs(way.y) > std::abs(way.x))
            walker.PressControl(way.y > 0 ? ControlType::DPadUp : ControlType::DPadDown);
        else
            walker.PressControl(way.x > 0 ? ControlType::DPadRight : ControlType::DPadLeft);
    }
    walker.PressControl(ControlType::Action1);
}

} // namespace

void PressTeletextButton(Walker& walker, bool byGamepad, const std::string& name) {
    if (byGamepad)
        PressByGamepad(walker, Button(name));
    else
        walker.Tap(ObjectPlace{name});
}

void TypeTeletextPage(Walker& walker, bool byGamepad, int page) {
    // Padded to three digits, so page 7 is typed as Key0, Key0, Key7.
    for (const char digit : fmt::format("{:03}", page))
        PressTeletextButton(walker, byGamepad, std::string("Key") + digit);
}

bool MoveTeletext(Walker& walker, bool byGamepad) {
    const PuzzleTeletextController& puzzle = *PuzzleTeletextController::instance;
    const TeletextNavigation& navigation = *TeletextNavigation::instance;
    // While typed text is still pending no button is pressed, so a new number does not mix with
    // the last one.
    if (puzzle.IsWin() || navigation.IsBlocked() || !navigation.PendingText().empty())
        return false;
    const ToggleMando& remote = *World::FindComponent<ToggleMando>();
    if (remote.IsMoving())
        return false;
    // Bringing the remote up is a move of its own; the buttons wait for the next call.
    if (!remote.IsShown()) {
        if (byGamepad)
            walker.PressControl(ControlType::Action3);
        else
            walker.Tap(ObjectPlace{"Dragger"});
        walker.Require([&] { return !remote.IsMoving(); }, SLIDE_SECONDS, "the remote is still sliding");
        return true;
    }
    // The number solved is also the index of the next riddle's page: after two, the third entry is
    // wanted.
    const int solved = puzzle.TotalRiddlesCompleted();
    const Handle<Object> content = TeletextContent::instance->CurrentContent();
    const auto* riddle = content ? content->Get<BasicRiddleContent>() : nullptr;
    // The colour is pressed only on the page of the next riddle, as another riddle's page may be
    // showing. Otherwise that page is typed, or the home page first while the others are blocked.
    if (riddle && navigation.CurrentPage() == HomeRiddlesContent::PAGES_NUMBERS.at(solved))
        PressTeletextButton(walker, byGamepad, ColorButtonName(riddle->ColorCorrect()));
    else if (navigation.isPagesBlockedExceptHome)
        TypeTeletextPage(walker, byGamepad, TeletextNavigation::HOME_PAGE);
    else
        TypeTeletextPage(walker, byGamepad, HomeRiddlesContent::PAGES_NUMBERS.at(solved));
    return true;
}

} // namespace veyla::walk
