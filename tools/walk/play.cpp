#include "walk/play.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "framework/constants.h"
#include "walk/conversation.h"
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

bool TapWayOn(Walker& walker) {
    for (const WayOn& way : WAYS_ON) {
        if (way.scene && way.scene != Scenes::ActiveIndex())
            continue;
        const Sighting button = Look(ObjectPlace{way.button});
        if (button.reach == Sighting::Reach::OPEN && button.opacity > 0) {
            walker.Tap(button.point);
            return true;
        }
    }
    return false;
}

void TakeTurn(Walker& walker) {
    if (!IsFadedIn() || TapWayOn(walker) || MakePuzzleMove(walker))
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
    while (Clock::UnscaledTime() < end && !walker.HasQuit() && !hasArrived()) {
        TakeTurn(walker);
        if (!hasArrived())
            walker.Wait(GLANCE_SECONDS);
    }
    if (text && !hasArrived())
        throw StepFailure(fmt::format("the text has not shown after {} s", seconds));
}

} // namespace veyla::walk
