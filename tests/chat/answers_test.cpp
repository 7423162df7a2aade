/*
 * Plays short scripts and checks the way of an answer from its key to the chat: typing, switching,
 * locking and sending, the layout of the keys, and the entry of the player's name. A test begins a
 * script, drives it with Choose, Send and Walk commands, and then compares the chat, where >>
 * marks the player's lines. Tests on EitherHands take the way of input as their parameter, so
 * their steps go through helpers that suit both. Options such as screen size, language or platform
 * have to be set before Begin.
 */
#include "chat/answers/answer_buttons.h"
#include "chat/conversation_fixture.h"
#include "chat/ports.h"
#include "engine/core/world.h"
#include "engine/text/unicode.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "framework/ui/generic_button_script.h"
#include "menus/settings/game_settings.h"
#include "platform/device/stand_ins.h"
#include "story/flow/flow_controller.h"
#include "story/titles/interruption_card.h"
#include "support/heard_sounds.h"
#include "walk/conversation.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace veyla::chat {
namespace {

using testing::ElementsAre;

constexpr std::string_view NAME_SCRIPT = R"(
    == E_0
    @do PlayInputName Flow
    $PlayerName it is
    @option Next Me&No{2}I am $PlayerName.
    == Next
    Good
    @option Next Wait
)";

TEST_P(EitherHands, AnAnswerIsTypedSwitchedAndSent) {
    BeginAtAChoice();
    Choose("Yes");
    // The beginning is there while the end is still missing, which shows that the answer is typed
    // out bit by bit.
    Walk("see \"Yes. I\" 3\nabsent \"quite clearly\"");
    Choose("No");
    Walk("see \"No. Go away.\" 4\nwait 0.1\nabsent \"Yes. I\"");

    const HeardSounds sounds;
    Send();
    // The sound has to follow the press by 0.31 to 0.39 seconds, so one played at once fails as
    // well as a late one.
    EXPECT_NEAR(SecondsUntil([&] { return sounds.Count("Yorv_User_response") > 0; }), 0.35, 0.04);
    Walk("see \"Pity\"");
    EXPECT_THAT(Chat(), ElementsAre("Anyone there?", ">>No. Go away.", "Pity"));
}

TEST_P(EitherHands, ASecondPressOrAnEarlySendWritesTheAnswerAtOnce) {
    BeginAtAChoice();
    Choose("Yes");
    Choose("Yes");
    Walk("see \"quite clearly.\" 0.1");

    Choose("No");
    // This Send arrives while the answer is still being typed. It completes the text but sends
    // nothing, so three seconds later the chat still has one line, and it takes another Send to
    // deliver the answer.
    Send();
    Walk("see \"No. Go away.\" 0.1\nwait 3");
    EXPECT_THAT(Chat(), ElementsAre("Anyone there?"));
    Send();
    Walk("see \"Pity\"");
}

TEST_P(EitherHands, AKeyChosenTwiceIsLockedUntilAnotherIsChosen) {
    const auto isPressable = [](std::string_view caption) {
        for (const Handle<InputButtonScript>& key : OnScreen("Answers").Get<InputButtonsController>()->Offered())
            if (key->buttonText->GetText() == caption)
                return key->key->GetButton().IsInteractable();
        // A missing caption also returns false, which would satisfy the EXPECT_FALSE checks below.
        // The added failure keeps that from passing unnoticed.
        ADD_FAILURE() << caption << " is not on offer";
        return false;
    };
    BeginAtAChoice();
    Choose("Yes");
    Choose("Yes");
    Walk("see \"quite clearly.\" 0.1");
    EXPECT_FALSE(isPressable("YES"));
    Choose("No");
    Walk("see \"No. Go\" 3\nabsent \"quite clearly\"");
    EXPECT_TRUE(isPressable("YES"));
    // One press is enough this time: the answer was written out in full before, so it comes back
    // whole and its key is locked again at once.
    Choose("Yes");
    Walk("see \"quite clearly.\" 0.1");
    EXPECT_FALSE(isPressable("YES"));
}

TEST_P(EitherHands, ALongAnswerGrowsThePanelUntilItIsSent) {
    // fmt::format fills in the {0} marks before the script is read, so the answer is the sentence
    // four times over, 156 characters.
    Begin(fmt::format("== E_0\n@option E_0 Long&{0}{0}{0}{0}", "I have a great deal to say about this. "));
    const Object& panel = OnScreen("InputPanel");
    const Object& conversation = OnScreen("Conversation");
    const float panelHeight = panel.Size().y;
    const float together = panelHeight + conversation.Size().y;
    Choose("Long");
    Walk("wait 15");
    EXPECT_GE(panel.Size().y, panelHeight + 13);
    // What the panel gains in height the conversation above gives up, so their sum stays the same.
    EXPECT_FLOAT_EQ(panel.Size().y + conversation.Size().y, together);
    Send();
    Walk("wait 0.3");
    EXPECT_EQ(panel.Size().y, panelHeight);
}

struct RowCase {
    int width;
    int height;
    int answers;
    // The distance between the centres of neighbouring keys. It is smaller than keyWidth in every
    // case below, so neighbours overlap: by 4 at a pitch of 51 and a width of 55.
    float pitch;
    float keyWidth;
};

class AnswerRows : public ConversationTest, public testing::WithParamInterface<RowCase> {};

TEST_P(AnswerRows, KeysArePlacedByTheirNumberAndTheWidthOfTheRow) {
    const auto& [width, height, answers, pitch, keyWidth] = GetParam();
    options.width = width;
    options.height = height;
    std::string script = "== E_0\n";
    for (int answer = 0; answer < answers; ++answer)
        script += fmt::format("@option E_0 Key {}\n", answer);
    Begin(script);
    // The keys must all be on offer before the row is measured, as their places depend on how many
    // there are.
    SecondsUntil([answers] { return std::ssize(walk::OfferedAnswers()) == answers; });

    const float rowWidth = OnScreen("Answers").Size().x;
    const auto keys = OnScreen("Answers").Get<InputButtonsController>()->Offered();
    ASSERT_EQ(std::ssize(keys), answers);
    for (int place = 0; place < answers; ++place) {
        const Object& key = keys[place]->GetObject();
        SCOPED_TRACE(fmt::format("key {} of a row {} wide", place, rowWidth));
        // The row is centred on zero. Three keys at a pitch of 51 lie at -51, 0 and 51, two at a
        // pitch of 77 at -38.5 and 38.5, and a single key at 0.
        EXPECT_FLOAT_EQ(key.AnchoredPosition().x, pitch * (static_cast<float>(place) - (answers - 1) / 2.0f));
        EXPECT_FLOAT_EQ(key.Size().x, keyWidth);
    }
}

// 4:3 gives a row at most 179 wide, 16:9 one of 180 to 200, 21:9 a wider one.
INSTANTIATE_TEST_SUITE_P(Chat, AnswerRows,
                         testing::Values(RowCase{1024, 768, 3, 51, 55}, RowCase{1280, 720, 3, 57, 61},
                                         RowCase{2560, 1080, 3, 66, 72}, RowCase{1024, 768, 2, 77, 78},
                                         RowCase{2560, 1080, 1, 0, 78}),
                         [](const auto& row) {
                             return fmt::format("{}On{}x{}", row.param.answers, row.param.width, row.param.height);
                         });

// A key shows its text's own characters: full-width marks stay full-width.
TEST_F(ConversationTest, AKeyShowsItsOwnCharacters) {
    options.systemLanguage = "zh";
    Begin("== E_0\n在吗\n@option E_0 你是谁？&你是谁？\n@option E_0 什么！&什么！");
    Walk("see \"你是谁？\" 60");
    std::vector<std::string> labels;
    // The search finds every text in the world, so those that are inactive or do not belong to an
    // answer key are passed over.
    for (const Text* text : World::FindComponents<Text>()) {
        if (!text->GetObject().IsActive() || !text->GetObject().GetAbove<InputButtonScript>())
            continue;
        labels.push_back(text->GetText());
        // The mark takes a whole cell, as the ideograph before it does.
        const int mark = static_cast<int>(unicode::ToUtf16(text->GetText()).size()) - 1;
        // Characters are counted in UTF-16 units, not in bytes: the first caption is twelve bytes
        // long but has four units, so its mark has index 3.
        EXPECT_NEAR(text->CharacterWidth(mark), text->CharacterWidth(mark - 1), 0.5f) << text->GetText();
    }
    EXPECT_THAT(labels, testing::UnorderedElementsAre("你是谁？", "什么！"));
}

TEST_F(ConversationTest, AKeyReleasedOutsideItselfDoesNothing) {
    BeginAtAChoice();
    // The press begins on the key but ends elsewhere, so no answer is typed, and the send key has
    // nothing to send.
    Walk("press \"Yes\"\nmove 640 300 0.1\nrelease\nwait 3\nabsent \"Yes. I\"\npoke @SendButton\nwait 3");
    EXPECT_THAT(Chat(), ElementsAre("Anyone there?"));
}

TEST_F(ConversationTest, AnotherWriterDoesNotArmTheSendKey) {
    BeginAtAChoice();
    // The card writes out a text of its own while an unanswered choice is open. Only the writing
    // of an answer may enable the send key.
    story::FlowController::instance->interruptionCard->ShowIfDue("Chapter11");
    Walk("see \"Please reconnect...........\"\nwait 1");
    EXPECT_FALSE(OnScreen("SendButton").Get<PointerTarget>()->IsInteractable());
    Walk("pad Action1\ngone \"Please reconnect\"\npad Action2\nwait 3");
    EXPECT_THAT(Chat(), ElementsAre("Anyone there?"));
}

TEST_F(ConversationTest, KeysThatComeBackDuringTheirFadeOutStay) {
    Begin("== E_0\n@option E_0 Again&Once more.");
    menus::GameSettings::instance->ToggleDebugMode();
    // The answer leads back to the same choice, so the key is offered again while it is still
    // fading out. After three seconds it must be there without any further wait, and the second
    // press must count too.
    Walk("answer \"Again\"\nwait 3\nsee \"AGAIN\" 0\nanswer \"Again\" 0");
    EXPECT_EQ(Chat().size(), 2u);
}

TEST_P(EitherHands, ANameNeedsOneCharacter) {
    // Only a console has a keyboard that a pad can work. Its stand-in types the user's name.
    if (GetParam() == Hands::GAMEPAD)
        options.platform = app::PlatformChoice::XBOX;
    const auto write = [this](const std::string& name) {
        if (GetParam() == Hands::GAMEPAD)
            platform::StandInConsole::instance->onlyUser.GameDisplayName = name;
        Act("tap @NameField\n" + (name.empty() ? "key Backspace" : "type \"" + name + '"'), "pad Action1");
        Walk("wait 0.5");
    };
    Begin(NAME_SCRIPT);
    Walk("see \"Type your name\"");
    Send();
    write("x");
    write("");
    Send();
    Walk("wait 2");
    // Covers both Sends above: the one before anything was typed and the one after the only letter
    // was deleted.
    EXPECT_THAT(Chat(), testing::IsEmpty());
    // One character is enough even when it takes three bytes in UTF-8.
    write("安");
    Send();
    Walk("see \"安 it is\"\nabsent \"KEYBOARD\"");
}

class OddNames : public ConversationTest, public testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(OddNames, AreOnlyEverText) {
    const auto& [typed, name] = GetParam();
    Begin(NAME_SCRIPT);
    SecondsUntil(walk::IsNameAsked);
    walk::SendName(Player(), typed);
    Walk("answer \"Me\"\nsee \"WAIT\"");
    // The typed name is itself the first line of the chat, and the story then repeats it in a line
    // of its own.
    EXPECT_THAT(Chat(), ElementsAre(">>" + name, testing::StartsWith(name), ">>I am " + name + ".", "Good"));
    EXPECT_TRUE(walk::Sees("I am " + name));
    const std::vector<story::Sentence> before = UserInterfaceController::instance->sentenceList;

    Relaunch();
    Walk("enter");
    const std::vector<story::Sentence>& after = UserInterfaceController::instance->sentenceList;
    // The entered name is not among the sentences after a restart, so the rest move up by one:
    // after[1] is what before[2] was.
    ASSERT_EQ(after.size(), 3u);
    // This line starts with the name. A name like >>x resembles the mark of a player's line, yet
    // must not change the owner when the save is read.
    EXPECT_EQ(after[0].owner, story::Sentence::K_CHARACTER_SENTENCE);
    EXPECT_THAT(after[0].text, testing::EndsWith(name + " it is"));
    EXPECT_EQ(after[1], before[2]);
    EXPECT_EQ(story::SessionVariables()->GetValue("$PlayerName").AsString(), name);
}

// Each pair is what is typed and what is kept. Only the fourth changes: #### shrinks to ##, and
// the line break and tab are dropped. The {9} must not delete nine characters, as it would in an
// answer's script.
const std::pair<std::string, std::string> ODD_NAMES[] = {{"a{9}b{", "a{9}b{"},
                                                         {"HACKER>x", "HACKER>x"},
                                                         {">>x", ">>x"},
                                                         {"a####b\n\tc", "a##bc"},
                                                         {"<color=#ff0000>", "<color=#ff0000>"}};
// The names hold characters that GoogleTest does not allow in a test's name, so the index stands
// in.
INSTANTIATE_TEST_SUITE_P(Chat, OddNames, testing::ValuesIn(ODD_NAMES),
                         [](const auto& name) { return std::to_string(name.index); });

// Reports a keyboard 300 high from the moment it is created, as it connects itself to the port.
class PhoneKeyboard : public Component, public OnScreenKeyboardPort {
    void OnCreate() override { Connect(this); }
    float KeyboardHeight() const override { return 300; }
};

TEST_F(ConversationTest, TheScreenSlidesClearOfAPhonesKeyboard) {
    Begin(NAME_SCRIPT);
    SecondsUntil(walk::IsNameAsked);
    const Rect atRest = ScreenRect(OnScreen("NameField"));
    World::KeptRoot().AddChild("Keyboard").Add<PhoneKeyboard>();
    Walk("wait 0.5");
    // The lower edge of the field comes to rest half the field's own height above the keyboard.
    // Heights count upwards from the bottom of the screen.
    EXPECT_NEAR(ScreenRect(OnScreen("NameField")).min.y, 300 + atRest.Size().y / 2, 1);
    Walk("type \"Ann\"\nwait 0.1\nkey Return\nsee \"Ann it is\"");
    EXPECT_EQ(ScreenRect(OnScreen("NameField")), atRest);
}

} // namespace
} // namespace veyla::chat
