/*
 * Plays the game through short walk scripts and checks what no single part can show: that a run
 * can be repeated exactly, that loading the first scene again leaves no second copy of lasting
 * objects or sounds, and that no text of the opening is drawn on an overlay canvas.
 */
#include "support/game_test.h"

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "framework/scene_change/scene_events.h"
#include "menus/settings/gamma_control.h"
#include "support/heard_sounds.h"

namespace veyla {
namespace {

using WholeGame = GameTest;

/// The names of the objects that last from scene to scene.
std::vector<std::string> KeptNames() {
    std::vector<std::string> names;
    for (const Object* kept : World::KeptRoot().Children())
        names.push_back(kept->Name());
    // Sorted so that two lists compare equal whatever the order of the children. A doubled object
    // still shows, as its name then appears twice.
    std::ranges::sort(names);
    return names;
}

TEST_F(WholeGame, TheSameSeedAndWalkGiveTheSamePicture) {
    const auto start = options.now;
    const auto play = [&](const char* folder) {
        // Both runs start from the same time, and each has its own data folder, so nothing saved
        // by one can change the other.
        options.now = start;
        options.dataDir = data.PathOf(folder);
        Walk("enter\n play 150");
        const Texture picture = Renderer::Screenshot();
        Close();
        return std::vector(picture.Pixels().begin(), picture.Pixels().end());
    };
    // The two calls may run in either order, which is harmless because each resets the time.
    // EXPECT_EQ would print both lists of pixels on a failure.
    EXPECT_TRUE(play("first") == play("second"));
}

TEST_F(WholeGame, TheFirstSceneLoadedAgainDoublesNothing) {
    Launch();
    const HeardSounds sounds;
    Walk("scene 2");
    // Taken once scene 2 has been reached, so that the same scene is compared before and after the
    // detour through scene 0.
    const std::vector<std::string> kept = KeptNames();
    QueueEvent(ChangeSceneEvent(Constants::SPLASH_LOADING));
    Walk("scene 0\n scene 2");
    EXPECT_EQ(KeptNames(), kept);
    EXPECT_EQ(sounds.Count("void_ambience"), 1);
    Walk("enter");
}

TEST_F(WholeGame, BrightnessReachesEveryTextOfTheOpening) {
    Walk("enter");
    // Looks after each of 600 small steps instead of once at the end, so a text that is visible
    // only for a while is checked too. The first failure stops the test and prints the text.
    for (int glance = 0; glance < 600; ++glance) {
        Walk("play 1");
        const Handle<menus::GammaControl> brightness = menus::GammaControl::Main();
        ASSERT_TRUE(brightness && brightness->IsRunning());
        for (const VisibleText& visible : Ui::VisibleTexts())
            ASSERT_NE(visible.text->GetObject().GetAbove<Canvas>()->Space(), DrawSpace::OVERLAY) << visible.shown;
    }
}

} // namespace
} // namespace veyla
