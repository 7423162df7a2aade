/*
 * Kills the game in the middle of a story and checks that a second launch finishes it from the
 * same data folder. The test writes a script and the transcript it should yield, runs the first
 * launch in a child process and the second in its own.
 */
#include "story/saves/saves_fixture.h"
#include "story/story_builder.h"
#include "support/game_test.h"

#include <csignal>

namespace veyla::story {
namespace {

class KillDeathTest : public GameTest {
protected:
    void LaunchIntoTheStory() {
        Launch([this](Object& scene) {
            scene.AddChild("Bus").Add<EventManager>();
            BuildSavesAndTime(scene, {.persistence = {.dataFolder = data.Path()}});
            BuildStoryServices(scene, "");
            Object& gameController = scene.AddChild("GameController");
            BuildStorySession(gameController, gameController.Add<SavingChat>(), {.isDebug = true});
        });
    }
};

TEST_F(KillDeathTest, TheStoryGoesOnFromWhereTheProcessWasKilled) {
    constexpr int LINES = 60;
    std::string script = "== E_0\n@do TrustLevel Commands 1\n";
    std::string transcript;
    for (int line = 0; line < LINES; ++line) {
        script += fmt::format("Line {}\n", line);
        transcript += fmt::format("Line {}###id\n", line);
    }
    Script("Chapter1", script);

    // The statement runs in a child process, so only the files in the data folder carry over to
    // the launch below.
    EXPECT_EXIT((LaunchIntoTheStory(), Walk("wait 1\nkill")), testing::KilledBySignal(SIGKILL), "");
    ASSERT_THAT(data.Read("CURRENT_SCRIPT.txt").value(), testing::StartsWith("Line 0###id\n"));
    // A complete transcript here would mean the kill came too late and left nothing to resume.
    ASSERT_NE(data.Read("CURRENT_SCRIPT.txt"), transcript);
    LaunchIntoTheStory();
    Walk("wait 10");

    EXPECT_EQ(data.Read("CURRENT_SCRIPT.txt"), transcript);
    EXPECT_THAT(data.Read("CURRENT_SAVE.txt").value(), testing::HasSubstr("$trustLevelHistory=String,0,1\n"));
}

} // namespace
} // namespace veyla::story
