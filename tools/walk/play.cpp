#include "walk/play.h"

#include "chat/ports.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "framework/constants.h"
#include "walk/conversation.h"
#include "walk/enter.h"
#include "walk/solvers/solvers.h"

#include <fmt/core.h>

#include <optional>

namespace veyla::walk {
namespace {

/// Between two looks at the screen.
constexpr double GLANCE_SECONDS = 0.2;
constexpr const char* PLAYER_NAME = "Robin";

/// A button that the story waits for.
struct WayOn {
    const char* button;
    /// For a name that means something else in other scenes.
    std::optional<int> scene;
};

constexpr WayOn WAYS_ON[] = {
    {"CloseDescription"},
    {"ContinueADbutton"},
    {"ContinueButton", Constants::STATS_VIEW},
};

bool IsWaiting(const char* button) {
    const Sighting sighting = Look(ObjectPlace{button});
    return sighting.reach == Sighting::Reach::OPEN && sighting.opacity > 0;
}

/// A chapter's scenes set the seed again when they load, so a restarted chapter would be answered as before and end in
/// the same death. Each restart draws a few more numbers first, so that the next try takes other answers.
void RestartIfDead(Walker& walker, int& restarts) {
    constexpr const char* RESTART_BUTTON = "Items/ContinueButton";
    if (!IsFadedIn() || !IsWaiting(RESTART_BUTTON))
        return;
    walker.Reach(ObjectPlace{RESTART_BUTTON});
    if (Walker::HoldsPad())
        walker.PressControl(ControlType::DPadDown);
    walker.Operate(ObjectPlace{RESTART_BUTTON}, ControlType::Action1);
    walker.Require([] { return Scenes::ActiveIndex() == Constants::INTRO_VIEW; }, Walker::PATIENCE_SECONDS,
                   "the chapter has not restarted");
    Enter(walker);
    ++restarts;
    for (int drawn = 0; drawn < restarts; ++drawn)
        Random::Value();
}

bool TapWayOn(Walker& walker) {
    for (const WayOn& way : WAYS_ON) {
        if (way.scene && way.scene != Scenes::ActiveIndex())
            continue;
        if (IsWaiting(way.button)) {
            walker.Operate(Look(ObjectPlace{way.button}).point, ControlType::Action1);
            return true;
        }
    }
    return false;
}

/// Closes one of the things that an earlier step may have left lying over the answers.
bool UncoverConversation(Walker& walker) {
    if (!IsNameAsked() && OfferedAnswers().empty())
        return false;
    const std::pair<bool, const char*> covers[] = {
        {chat::QuitPromptPort::Get().IsPromptShown(), "NoButton"},
        {chat::BondingPanelPort::Get().IsBondingShown(), "BondingPanel"},
        {chat::InventoryTabPort::Get().IsInventoryShown(), "ChatTab"},
    };
    for (const auto& [isShown, closer] : covers) {
        if (isShown) {
            walker.Tap(ObjectPlace{closer});
            return true;
        }
    }
    return false;
}

void TakeTurn(Walker& walker) {
    if (!IsFadedIn() || TapWayOn(walker) || UncoverConversation(walker) || MakePuzzleMove(walker))
        return;
    if (IsNameAsked())
        SendName(walker, PLAYER_NAME);
    else if (const auto offered = static_cast<int>(OfferedAnswers().size()))
        SendAnswer(walker, Random::Range(0, offered));
}

} // namespace

void Play(Walker& walker, Arguments& arguments) {
    const double seconds = arguments.Seconds();
    const std::optional<std::string> text = arguments.IsEmpty() ? std::nullopt : std::optional(arguments.Text());
    arguments.End();
    const auto hasArrived = [&] { return text && Sees(*text); };

    const double end = Clock::UnscaledTime() + seconds;
    int restarts = 0;
    while (Clock::UnscaledTime() < end && !walker.HasQuit() && !hasArrived()) {
        // A text that is still to come cannot lie beyond a death.
        if (text)
            RestartIfDead(walker, restarts);
        TakeTurn(walker);
        if (!hasArrived())
            walker.Wait(GLANCE_SECONDS);
    }
    if (text && !hasArrived())
        throw StepFailure(fmt::format("the text has not shown after {} s", seconds));
}

} // namespace veyla::walk
