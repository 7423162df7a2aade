#pragma once

#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "platform/device/stand_ins.h"
#include "story/flow/puzzle_table.h"
#include "story/ports.h"
#include "story/story_events.h"
#include "support/game_test.h"
#include "support/heard_sounds.h"
#include "walk/sight.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace veyla::puzzles {

/// Waits until the puzzle is open. A puzzle that shows another scene in its place is open once that one is.
inline void WaitUntilOpen(walk::Walker& player, std::string_view puzzle) {
    const story::PuzzleInfo info = story::PuzzleInfo::Parse(puzzle).value();
    player.Require(
        [&] {
            const int shown = Scenes::ActiveIndex();
            return info.IsShownIn(shown) && (info.variants.empty() || shown != info.scene) && walk::IsFadedIn();
        },
        60, "the puzzle has not opened");
}

/// A walk's place, from the top left of the screen, for a point of the world.
inline std::string WalkPlace(Vec2 world) {
    const Vec2 screen = Camera::WorldToScreen(world);
    return fmt::format("{} {}", screen.x, static_cast<float>(Screen::Height()) - screen.y);
}

/// Notes when events of one class are delivered.
template <class Event>
class Heard : public Tracked {
public:
    Heard() { Event::Bus::Instance()->AddListener(this, &Heard::Note); }

    std::vector<double> times;

private:
    void Note(const Event&) { times.push_back(Clock::Time()); }
};

class GrantedAchievements : public Tracked, public story::AchievementsPort {
public:
    GrantedAchievements() { Connect(this); }
    void UpdateAchievement(story::Achievement achievement, unsigned) override { granted.push_back(achievement); }

    std::vector<story::Achievement> granted;
};

/// The whole game, with a script that opens one puzzle and says "Solved" when it is back in the chat.
class PuzzleTest : public GameTest {
protected:
    /// Timings are right to within a few frames.
    static constexpr double SLACK = 0.1;

    /// `firstLine`, a line of the script, comes before the choice that opens it.
    void Open(std::string_view puzzle, std::string_view firstLine = {}) {
        Script("Chapter1", fmt::format(R"(
            == E_0
            Ready.
            {}
            @option Puzzle Begin&Begin
            == Puzzle
            @do PlayPuzzleScene Flow {}
            @do PlayScreenScene Flow
            Solved.
            @option Puzzle Again&Again
        )",
                                       firstLine, puzzle));
        Walk("enter");
        reports.emplace();
        achievements.emplace();
        sounds.emplace();
        Walk("answer \"Begin\"");
        WaitUntilOpen(Player(), puzzle);
        Sdk().received.clear();
    }

    /// Watches the two advertisements that unlock the bypass, then asks for it.
    void WatchAdsAndBypass() { Walk("tap @AdsButton\nwait 3\ntap @AdsButton\nwait 3\npoke @BypassPuzzleButton"); }

    static platform::StandInActivity& Sdk() { return *platform::StandInActivity::instance; }
    static std::size_t Interstitials() { return Sdk().received[platform::U8SDK::SendAndroid::ShowInterVideo].size(); }
    static Object& Named(std::string_view name) {
        return *World::FindAll([&](const Object& object) { return object.Name() == name; }).at(0);
    }

    std::optional<Heard<story::PuzzleEndEvent>> reports;
    std::optional<GrantedAchievements> achievements;
    std::optional<HeardSounds> sounds;
};

/// Each test runs by mouse and again by gamepad.
class PuzzleInputTest : public PuzzleTest, public testing::WithParamInterface<bool> {
public:
    static std::string NameOf(const testing::TestParamInfo<bool>& info) { return info.param ? "Gamepad" : "Mouse"; }

protected:
    void Open(std::string_view puzzle, std::string_view firstLine = {}) {
        PuzzleTest::Open(puzzle, firstLine);
        Player().PlugPad(GetParam());
    }

    void Do(std::string_view byMouse, std::string_view byGamepad) { Walk(GetParam() ? byGamepad : byMouse); }
};

} // namespace veyla::puzzles
