/*
 * Plays the chosen scenes one after another and saves pictures of them at a steady interval, for a
 * person to look at. Each id is sorted by its prefix into the story command that starts it, and
 * the loop then takes pictures until the scene is over or the limit is reached. The test itself
 * asks only for files with content and more than one picture a scene.
 */
#include "engine/core/scenes.h"
#include "framework/constants.h"
#include "scenes/interlude/house_scene_fixture.h"
#include "walk/sight.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

// Room scenes and kill scenes are started only by the story, so their pictures come from here: SCENE_SHOTS=DIR keeps
// them, SCENE_IDS="RS_A DS_B CS_C" names the scenes (RS_WallCrumbles by default), SCENE_SIZE=1920x1080 sets the screen
// and SCENE_EVERY=1.5 the seconds between two pictures; SCENE_SET="$fireFly $cat" sets story variables to true first.
namespace veyla::scenes {
namespace {

std::string Setting(const char* name, const char* otherwise) {
    const char* value = std::getenv(name);
    return value ? value : otherwise;
}

class ScenePicturesTest : public HouseSceneTest {};

TEST_F(ScenePicturesTest, Screens) {
    constexpr int MOST_PICTURES = 40;
    // Must live as long as the test, since the pictures go here when no folder is named.
    const TempFolder scratch;
    const std::string folder = Setting("SCENE_SHOTS", scratch.Path().c_str());
    const std::string size = Setting("SCENE_SIZE", "1280x720");
    const double every = std::stod(Setting("SCENE_EVERY", "1.5"));
    options.width = std::stoi(size.substr(0, size.find('x')));
    options.height = std::stoi(size.substr(size.find('x') + 1));

    // Start puts the first @do in front, so this line has none and the lines added later bring
    // their own.
    std::string setUp = "SetCharacterAnimationSet Flow Base";
    std::istringstream variables(Setting("SCENE_SET", ""));
    for (std::string variable; variables >> variable;)
        setUp += fmt::format("\n@set {} = true", variable);
    std::istringstream ids(Setting("SCENE_IDS", "RS_WallCrumbles"));
    for (std::string id; ids >> id;) {
        SCOPED_TRACE(id);
        const bool isCutScene = id.starts_with("CS_");
        if (isCutScene) {
            // A cut scene has a view of its own, so Begin, which waits for the house, would fail
            // here.
            Start(setUp + "\n@do PlayCutScene Flow " + id);
            Walk(fmt::format("enter\nscene {}", Constants::CUT_SCENE_VIEW));
        } else if (id.starts_with("INTERLUDE_")) {
            constexpr int MINUTES = 1;
            const bool isEnding = id.ends_with("_END");
            const std::string interlude = isEnding ? id.substr(0, id.size() - 4) : id;
            Begin(setUp + fmt::format("\n@do PlayInterludeScene Flow {} 0 {} 0", interlude, MINUTES));
            // One second more than the interlude lasts, so it is over on return and its ending
            // plays.
            if (isEnding)
                ComeBack(MINUTES * 60 + 1);
        } else {
            Begin(setUp +
                  (id.starts_with("DS_") ? "\n@do PlayScriptedKillScene Flow " : "\n@do PlayScriptedRoomScene Flow ") +
                  id);
        }
        const auto isOn = [&] {
            return isCutScene ? Scenes::ActiveIndex() == Constants::CUT_SCENE_VIEW
                              : IsInHouse() && !walk::Sees("Restart this chapter");
        };
        int taken = 0;
        for (; taken < MOST_PICTURES && isOn(); ++taken) {
            const std::string picture = fmt::format("{}/{}_{}_{:02}.png", folder, id, size, taken);
            Walk(fmt::format("shot {}\nwait {}", picture, every));
            EXPECT_GT(std::filesystem::file_size(picture), 0U);
        }
        // A kill scene leaves the loop with the house still shown, and this adds a picture of its
        // death menu.
        if (!isCutScene && IsInHouse() && taken < MOST_PICTURES)
            Walk(fmt::format("shot {}/{}_{}_{:02}.png", folder, id, size, taken));
        EXPECT_GT(taken, 1);
    }
}

} // namespace
} // namespace veyla::scenes
