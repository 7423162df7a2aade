#include "engine/ui/image.h"
#include "platform/device/stand_ins.h"
#include "platform/platforms_wrapper.h"
#include "platform/xbox/xbox_views.h"
#include "support/game_test.h"

namespace veyla::platform {
namespace {

class ConsoleTest : public GameTest {
protected:
    // Platform and script are set before the game starts. The option labelled "Look" leads to the
    // puzzle.
    ConsoleTest() {
        options.platform = app::PlatformChoice::XBOX;
        Script("Chapter1", R"(
            == E_0
            Hello?
            @option Puzzle Look&Look around.
            == Puzzle
            @do PlayPuzzleScene Flow puzzle_01
        )");
    }

    static StandInConsole& Box() { return *StandInConsole::instance; }

    /// The picture that heads the warning.
    static std::string WarningEmblem() {
        // Looks only below the warning canvas, and returns an empty string if no emblem is found
        // there.
        for (Image* image : XboxCanvasWarning::instance->GetObject().GetAllBelow<Image>())
            if (image->GetObject().Name() == "Emblem")
                return image->GetSprite().Name();
        return "";
    }

    // Action1 does not sign in: two seconds later the first scene is still there. Action4 does,
    // and the menu then greets the user as "Guest".
    void SignInAndEnter() {
        Walk(R"(
            see "Choose a user"
            pad Action1
            wait 2
            scene 0 0.1
            pad Action4
            scene 2
            see "Guest" 1
            enter
            see "Hello?"
        )");
    }
};

// Unlike in a puzzle, the chat is left for the menu while the warning is up.
TEST_F(ConsoleTest, UnpluggingThePadInTheChatLeadsToTheMenu) {
    SignInAndEnter();
    Walk(R"(
        unplug
        see "reconnect your controller" 0.2
        see "Hello?" 0.1
        scene 2 2
        plug
        gone "reconnect your controller" 0.6
    )");
}

TEST_F(ConsoleTest, InAPuzzleTheWarningStaysAndNamesTheMostPressingProblem) {
    SignInAndEnter();
    Walk("answer \"Look\"\nscene 13\nunplug");
    // Both problems hold at once here, and the missing pad wins. Plugging it in uncovers the
    // offline warning, which goes only when the connection is back; the puzzle scene stays
    // throughout.
    Box().SetOnlineState(ConsoleOnlineState::OFFLINE);
    Walk("wait 3\nscene 13 0.1\nsee \"reconnect your controller\" 0.1");
    EXPECT_EQ(WarningEmblem(), "platform/emblems/unplugged");
    Walk("plug\nsee \"is offline\" 0.1");
    EXPECT_EQ(WarningEmblem(), "platform/emblems/offline");
    Box().SetOnlineState(ConsoleOnlineState::ONLINE);
    Walk("gone \"is offline\" 0.6\nscene 13 0.1");
}

TEST_F(ConsoleTest, SigningOutSavesAndReturnsToTheFirstScene) {
    SignInAndEnter();
    // A sign-out of some other user must leave the chat alone; only the id of the signed-in user
    // ends the session.
    Box().signOutStarted.Emit(Box().onlyUser.Id + 1);
    Walk("wait 1\nsee \"Hello?\" 0.1");
    Box().signOutStarted.Emit(Box().onlyUser.Id);
    Walk("scene 0 2\nwait 10\nsee \"Choose a user\" 0.1");
    EXPECT_FALSE(PlatformsWrapper::instance->isUserLoggedIn());
    // CONTINUE leading back to the same line shows that the progress was saved on the way out.
    Walk("pad Action4\nscene 2\nsee \"CONTINUE\" 1\nenter\nsee \"Hello?\" 2");
}

TEST_F(ConsoleTest, AFailedSignInLogsNobodyIn) {
    Walk("wait 1");
    Box().signInResult = 1;
    Walk("pad Action4\nwait 1");
    EXPECT_FALSE(PlatformsWrapper::instance->isUserLoggedIn());
}

TEST_F(ConsoleTest, AFailedPictureIsAskedForFourTimesWhileTheGameGoesOn) {
    Walk("wait 1");
    Box().pictureResult = 1;
    // The menu appears within a second although the picture has failed, so the retries do not hold
    // up the sign-in. They are spaced out: one request after the first seconds, four after thirty
    // more.
    Walk("pad Action4\nscene 2 1\nwait 4");
    EXPECT_EQ(Box().pictureRequests, 1);
    Walk("wait 30");
    EXPECT_EQ(Box().pictureRequests, 4);
}

TEST_F(ConsoleTest, ARefusedCollectAllIsTriedOnceALogin) {
    Walk("wait 1");
    // With these achievements already present the login asks for one more, which the console
    // refuses. That refusal is not retried during the session; a new login makes one new attempt,
    // so the count goes from 1 to 2.
    for (int id = 0; id < 30; ++id)
        Box().achieved.insert(std::to_string(id));
    Box().refusesAchievements = true;
    Walk("pad Action4\nwait 2");
    EXPECT_EQ(Box().achievementUpdates, 1);

    Box().usersChanged.Emit(Box().onlyUser.Id, false);
    Walk("scene 0 2\npad Action4\nwait 2");
    EXPECT_EQ(Box().achievementUpdates, 2);
}

} // namespace
} // namespace veyla::platform
