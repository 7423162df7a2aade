/*
 * Turns the program's options into the settings of each layer and lets each layer's builder add
 * its objects to the one scene. The debug option reaches the managers, the debug tools and the
 * splash, while the server addresses go to the time, story and platform services.
 */
#include "app/first_scene.h"

#include "framework/managers.h"
#include "framework/ui/stage.h"
#include "menus/debug/debug_menu_controller.h"
#include "menus/settings/game_settings.h"
#include "menus/startup/splash.h"
#include "menus/story_screens.h"
#include "platform/platform_builder.h"
#include "puzzles/puzzle_scenes.h"
#include "story/saves/saves_builder.h"
#include "story/story_builder.h"

namespace veyla::app {

namespace {

/// The story ends here, on the thanks screen, until more of it is written.
constexpr int LAST_WRITTEN_CHAPTER = 10;

// GENERIC leaves the switch and comes out as STEAM. There is no default label, so a compiler that
// checks switches can point out a new choice that has no case.
story::Platform PlatformOf(PlatformChoice choice) {
    switch (choice) {
    case PlatformChoice::ANDROID:
        return story::Platform::ANDROID;
    case PlatformChoice::IOS:
        return story::Platform::iOS;
    case PlatformChoice::XBOX:
        return story::Platform::XBOX;
    case PlatformChoice::GENERIC:
        break;
    }
    return story::Platform::STEAM;
}

} // namespace

void BuildFirstScene(Object& scene, const Options& options) {
    AddPixelCamera(scene);
    BuildManagers(scene, {.isDebugBuild = options.debug,
                          .isPuzzleLoaderVisible = options.debug,
                          .isChapterLoaderVisible = options.debug,
                          .maxChapters = LAST_WRITTEN_CHAPTER,
                          .showThanksForPlaying = true});
    story::BuildSavesAndTime(scene,
                             {.persistence = {.platform = PlatformOf(options.platform), .dataFolder = options.dataDir},
                              .timeServer = {options.timeServer},
                              .webServer = options.webServer});
    story::BuildStoryServices(scene, options.webServer);
    // The platform goes through the same conversion as the one given to the saves above, so the
    // two layers agree on it.
    platform::BuildPlatform(scene,
                            platform::PlatformSettings::Load(PlatformOf(options.platform), options.holidayServer));
    scene.AddChild("GameSettings").Add<menus::GameSettings>();
    // The hints' builder is passed as a function, which makes this the place where the story
    // screens and the puzzles are joined.
    menus::BuildStoryScreens(scene, puzzles::BuildHints);
    menus::BuildDebugTools(scene, options.debug);
    // Like the debug tools, the splash is built in either case and is told whether debugging is
    // on.
    menus::BuildSplash(scene, options.debug);
}

} // namespace veyla::app
