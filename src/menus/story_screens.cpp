/*
 * Connects the story to the screens of the menus through story::ScreensPort. BuildStoryScreens
 * adds one StoryScreens object that outlives scene changes, and the story's calls on it either
 * build overlays into the scene they are given or pass on to the stats view.
 */
#include "menus/story_screens.h"

#include "engine/core/world.h"
#include "framework/constants.h"
#include "menus/death/death_script.h"
#include "menus/death/kill_buttons.h"
#include "menus/endings/thanks_for_playing.h"
#include "menus/stats/stats_view_controller.h"
#include "menus/warnings/warning_exit.h"
#include "story/ports.h"

namespace veyla::menus {
namespace {

/// Kill scenes without a menu, which a tap leaves: the first erases the game, the second keeps it.
constexpr std::string_view FINAL_KILLSCENE = "Unclaimed";
constexpr std::string_view REPLAY_KILLSCENE = "Replay";
constexpr const char* TAP_TERM = "Death/[TAP_TO_CONTINUE]";

// An id that matches none of the three gets the death canvas without the tap text and without a
// tap component.
void BuildOverKillScene(Object& scene, const std::string& killSceneId) {
    if (killSceneId == Constants::THANKS_FOR_PLAYING_KILLSCENE)
        BuildThanksForPlaying(scene);
    else if (killSceneId == FINAL_KILLSCENE)
        BuildDeathCanvas(scene, TAP_TERM).GetObject().Add<TapAfterKill>();
    else if (killSceneId == REPLAY_KILLSCENE)
        BuildDeathCanvas(scene, TAP_TERM).GetObject().Add<TapAfterReplay>();
    else
        BuildDeathCanvas(scene);
}

class StoryScreens : public Singleton<StoryScreens>, public story::ScreensPort {
public:
    explicit StoryScreens(HintsBuilder buildHints) : buildHints(std::move(buildHints)) {}

private:
    void OnCreate() override {
        // The port must stay connected in later scenes, so its object may not go away with the one
        // that built it.
        GetObject().KeepAcrossScenes();
        Connect(this);
    }

    // The view is added by BuildStatsScene, so that scene has to be up before this is called.
    void PrepareStatsView(const std::string& chapterId) override {
        StatsViewController::instance->PrepareStatsView(chapterId);
    }

    void AddPuzzleOverlays(Object& scene, const std::string& puzzleId) override {
        World::Assemble([&] {
            WarningExit& warning = BuildExitCanvas(scene);
            warning.CheckBypassPuzzle();
            // The result is dereferenced unchecked: the exit canvas must have a child of exactly
            // this name.
            Object& hints = *warning.GetObject().Find("HintsController");
            hints.SetActive(true);
            // The builder is optional, and calling an empty std::function would throw. The holder
            // is activated either way.
            if (buildHints)
                buildHints(hints, puzzleId);
        });
    }

    void AddDeathScreen(Object& scene, const std::string& killSceneId) override {
        World::Assemble([&] { BuildOverKillScene(scene, killSceneId); });
    }

    // Kept for the whole run, as it is called anew for each puzzle.
    HintsBuilder buildHints;
};

} // namespace

void BuildStoryScreens(Object& scene, HintsBuilder buildHints) {
    scene.AddChild("StoryScreens").Add<StoryScreens>(std::move(buildHints));
}

} // namespace veyla::menus
