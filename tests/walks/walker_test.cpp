/*
 * Plays short walks on a tiny scene and checks what came of them. The scene's callbacks append to
 * one list, heard, which shows the events that arrived and their order. A walk that breaks off is
 * judged by the message of its failure. The last test loads a script instead and does without that
 * scene.
 */
#include "dialogue/script.h"
#include "engine/core/application.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/resources/content.h"
#include "engine/resources/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_field.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace veyla {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class WalkerTest : public GameTest {
protected:
    /// A line of text that names a button, the button under a cover, a text field and a collider.
    void SetUp() override {
        Launch([this](Object& scene) {
            root = scene;
            Object& canvas = AddCanvas(scene, "Canvas", {.scaleFactor = 4}).GetObject();
            Object& button = AddImage(canvas, "Button", {.size = {60, 20}}).GetObject();
            AddText(button, "Label", Placement::Fill(), {.text = "Open"});
            PointerTarget::Of(button).onClick.Connect(&scene, [this] { heard.emplace_back("click"); });
            AddText(canvas, "Line", {.position = {0, 50}, .size = {200, 20}}, {.text = "Will you \"open\" it?"});
            // Added after the button, at the same place and larger (80 by 30 over 60 by 20), so it
            // takes the button's taps until a test destroys it.
            cover = AddImage(canvas, "Cover", {.size = {80, 30}}, {.color = BLACK.WithAlpha(0.5f)}).GetObject();
            AddTextField(canvas, "Name Field", {.position = {0, -50}, .size = {100, 20}});

            // The steps find this as @Lever, without the "(Clone)".
            auto& lever = scene.AddChild("Lever(Clone)", {.position = {-500, 0}}).Add<BoxCollider>(Vec2(40, 40));
            lever.released.Connect(&scene,
                                   [this] { heard.push_back(fmt::format("lever {}", Input::PointerPosition().y)); });
        });
        Player().Frame();
    }

    // Gives the message of the step that failed, or "no failure" when the walk goes through, so
    // that a failure that does not come shows up as a mismatch.
    std::string FailureOf(std::string_view steps) {
        try {
            Player().Walk(steps);
        } catch (const walk::StepFailure& failure) {
            return failure.what();
        }
        return "no failure";
    }

    Handle<Object> root;
    Handle<Object> cover;
    std::vector<std::string> heard;
};

TEST_F(WalkerTest, TapPrefersAControlAndWaitsUntilItIsUncovered) {
    EXPECT_THAT(FailureOf(R"(tap "open" 1)"), HasSubstr("covered"));
    Walk("poke @Button");
    EXPECT_THAT(heard, ElementsAre());

    // The first tap has to outwait these 2 seconds; the one above gave up after 1. The button is
    // then hit by its text, its path and a point on the screen, one click each.
    Tweens::DelayedCall(2, cover, {cover.Get(), &Object::Destroy});
    Walk(R"(
        see "YOU \"OPEN\""  # Case is ignored.
        tap "open"
        tap @Canvas/Button
        tap 640 360
        absent "closed"
    )");
    EXPECT_THAT(heard, ElementsAre("click", "click", "click"));
}

TEST_F(WalkerTest, TypesDragsAndPinches) {
    root->Add<PinchRecognizer>().pinched.Connect(root.Get(),
                                                 [&](float ratio) { heard.push_back(fmt::format("{}", ratio)); });
    // Inside quotes, # is text and starts no comment. Backspace takes off the 2, which leaves "林
    // #1".
    Walk(R"(
        tap @"Name Field"
        type "林 #12"
        key Backspace
        see "林 #1" 0
        absent "#12"
        drag @Lever 900 20 0.5
        pinch 900 100 50 150 0
    )");
    // The drag lets go at y 20 and Input reports 700, as the two count from opposite edges of a
    // screen 720 high. The pinch goes from 50 to 150, a ratio of 3.
    EXPECT_THAT(heard, ElementsAre("lever 700", "3"));
}

TEST_F(WalkerTest, HoldsAndLetsGoOfThePad) {
    Walk("pad-down Action2\nstick right 0 -1\nwait 1");
    EXPECT_TRUE(Input::ActivePad().IsPressed(ControlType::Action2));
    EXPECT_EQ(Input::ActivePad().Value(ControlType::RightStickDown), 1);
    Walk("pad LeftStickUp");
    EXPECT_TRUE(Input::ActivePad().WasReleased(ControlType::LeftStickY));
    Walk("unplug");
    EXPECT_EQ(Input::PadCount(), 0);
}

TEST_F(WalkerTest, AFailureNamesItsLineItsReasonAndTheVisibleTexts) {
    EXPECT_THAT(FailureOf("wait 1\n\nsee \"shut\" 2"),
                AllOf(HasSubstr("line 3: see \"shut\" 2"), HasSubstr("after 2 s"), HasSubstr("\n  Open")));

    const std::pair<const char*, const char*> cases[] = {
        {"absent \"open\"", "is visible"}, {"scene 99 0", "is shown"},  {"tap @Nothing 0", "not on the screen"},
        {"wait soon", "not a number"},     {"wait 1 2", "too many"},    {"see \"open", "not closed"},
        {"key Banana", "no key"},          {"type \"a\"", "the focus"}, {"closed 1", "still running"},
    };
    for (const auto& [steps, reason] : cases)
        EXPECT_THAT(FailureOf(steps), HasSubstr(reason)) << steps;

    // The unknown step comes second, yet the wait before it plays no frame: the steps are checked
    // before the first one runs.
    const std::int64_t frame = Clock::Frame();
    EXPECT_THAT(FailureOf("wait 1\njump"), HasSubstr("no step"));
    EXPECT_EQ(Clock::Frame(), frame);
}

TEST_F(WalkerTest, TimeAwayPassesOnTheCalendarButNotInTheGame) {
    using namespace std::chrono_literals;
    Application::PauseChanged().Connect(root.Get(),
                                        [&](bool paused) { heard.emplace_back(paused ? "pause" : "resume"); });
    const UtcTime start = Clock::UtcNow();
    Walk("wait 10\naway 3600");
    EXPECT_THAT(heard, ElementsAre("pause", "resume"));
    EXPECT_LT(Clock::Time(), 11);

    Relaunch(60);
    // 10 s waited, 3600 away and 60 between the launches make 3670. The floor drops the fraction
    // of a second that frames may add.
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(Clock::UtcNow() - start), 3670s);
}

TEST_F(WalkerTest, ClosingSavesAndKillingDoesNot) {
    Preferences::SetInt("Gold", 1);
    Relaunch();
    Preferences::SetInt("Gold", 2);
    // The relaunch above stored the 1 as it closed the game; the kill loses the 2.
    Kill();
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("Gold"), 1);
}

TEST_F(GameTest, AnInlineScriptIsOneThatTheGameCanLoad) {
    // The script has to be in place before Launch. CONFIG is not written here, yet the loaded
    // script must have it.
    Script("Chapter1", R"(
        == E_0
        Is "anyone" there?
        @goto End
        == End
    )");
    Launch();
    const auto script = dialogue::Script::Parse("Chapter1", Content::Read("StoryScripts/Chapter1.json").value());
    EXPECT_TRUE(script.FindNode("CONFIG") && script.FindNode("End"));
    EXPECT_EQ(script.nodes.at("E_0").instructions.at(0).text, "Is \"anyone\" there?");
}

} // namespace
} // namespace veyla
