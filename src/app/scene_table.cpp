/*
 * Gives the engine one builder for each scene in its table, and leaves the puzzles' scenes to
 * their own module. Where a scene mixes parts of several modules, a small builder here joins them:
 * it calls one module's builder and adds another's component, or passes a function in for the
 * module to call. The builders run later, when the engine wants a scene, so what they refer to has
 * to live on after the table is gone.
 */
#include "app/scene_table.h"

#include "app/first_scene.h"
#include "chat/chat_scene.h"
#include "chat/conversation/writing_sound_fx.h"
#include "engine/core/scenes.h"
#include "framework/constants.h"
#include "framework/ui/stage.h"
#include "menus/endings/credits_controller.h"
#include "menus/endings/finale_controller.h"
#include "menus/start_menu/menu_scene.h"
#include "menus/startup/intro.h"
#include "menus/startup/loading_view.h"
#include "menus/startup/splash.h"
#include "menus/stats/stats_view_controller.h"
#include "menus/warnings/save_disconnect_prompt.h"
#include "puzzles/furnace/furnace_scene.h"
#include "puzzles/puzzle_scenes.h"
#include "scenes/cut_scenes/cut_scene_dresser.h"
#include "scenes/cut_scenes/ilvane_controller.h"
#include "scenes/deaths/kill_scene_dresser.h"
#include "scenes/house/menu_backdrop.h"
#include "scenes/interlude/interlude_scene.h"
#include "story/screens/clip_scenes.h"
#include "story/titles/chapter_title_controller.h"

namespace veyla::app {

namespace {

// The menus take their backdrop as a function, so the house behind the menu comes from the scenes'
// module through this call.
void BuildMenuScene(Object& scene) {
    menus::BuildMenuScene(scene, {.buildBackdrop = scenes::BuildMenuBackdrop});
}

/// It only shows the chat screen, which belongs to the play session.
void BuildScreenScene(Object& scene) {
    AddPixelCamera(scene);
    scene.AddChild("FadeIn").Add<menus::StartScreenSceneAfterLoad>();
}

// Starts from the bare screen scene, so it has the same camera and fade-in, then adds the play
// session whose chat that scene shows.
void BuildStartScene(Object& scene) {
    BuildScreenScene(scene);
    chat::BuildPlaySession(scene, {.addQuitPrompt = menus::AddQuitPrompt});
}

void BuildCutSceneScene(Object& scene) {
    scenes::BuildDressedCutSceneScene(scene);
    scene.AddChild("WritingSound").Add<chat::WritingSoundFX>();
}

/// The house, for room scenes, interludes and deaths.
void BuildHouseScene(Object& scene) {
    scenes::BuildInterludeScene(scene);
    puzzles::AddFurnaceSwitch(scene);
}

// The dresser is added last, when the story's part of the scene has already been built.
void BuildKillScene(Object& scene) {
    story::BuildKillScene(scene);
    scene.AddChild("Dresser").Add<scenes::KillSceneDresser>();
}

} // namespace

// The splash scene's builder holds `options` by reference and reads it when that scene is built,
// which may be long after this function has returned. A temporary passed here would leave it
// dangling.
void DefineScenes(const Options& options) {
    // One row a scene: its index, its name and its builder.
    const std::vector<SceneDefinition> table{
        {Constants::SPLASH_LOADING, "SplashLoading", [&options](Object& scene) { BuildFirstScene(scene, options); }},
        {Constants::INITIAL, "0_InitialScene", menus::BuildInitialScene},
        {Constants::MENU_VIEW, "1_MenuView", BuildMenuScene},
        {Constants::INTRO_VIEW, "2_IntroView", menus::BuildIntroScene},
        {Constants::LOADING_VIEW, "3_LoadingView", menus::BuildLoadingScene},
        {Constants::START_VIEW, "4_StartView", BuildStartScene},
        {Constants::SCREEN_VIEW, "5_ScreenView", BuildScreenScene},
        {Constants::CUT_SCENE_VIEW, "6_CutSceneView", BuildCutSceneScene},
        {Constants::ILVANE_VIEW, "7_IlvaneView", scenes::BuildIlvaneScene},
        {Constants::KILL_VIEW, "8_KillView", BuildKillScene},
        {Constants::STATS_VIEW, "9_StatsView", menus::BuildStatsScene},
        {Constants::CHAPTER_VIEW, "10_ChapterView", story::BuildChapterTitleScene},
        {Constants::INTERLUDE_VIEW, "11_InterludeView", BuildHouseScene},
        {Constants::CREDITS_VIEW, "27_CreditsView", menus::BuildCreditsScene},
        {Constants::FINALE_VIEW, "28_FinaleView", menus::BuildFinaleScene},
    };
    for (const SceneDefinition& scene : table) {
        Scenes::Define(scene);
    }
    // These scenes have no row above, so a new puzzle is not added to this table.
    puzzles::DefinePuzzleScenes();
}

} // namespace veyla::app
