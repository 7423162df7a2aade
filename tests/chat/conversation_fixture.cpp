/*
 * Turns a test's script into the first chapter, walks into it, and reads the outcome back from the
 * running chat controller. Time passes frame by frame through SecondsUntil, and EitherHands plays
 * each step as taps or as pad presses, by the test's parameter. Begin must run before Chat or
 * IsTyping, which go through the controller's instance.
 */
#include "chat/conversation_fixture.h"

#include "engine/core/clock.h"
#include "engine/text/unicode.h"
#include "framework/utilities/utils.h"
#include "walk/conversation.h"

#include <fmt/core.h>

namespace veyla::chat {

void ConversationTest::Begin(std::string_view script) {
    Script("Chapter1", script);
    Walk("enter");
}

void ConversationTest::BeginAtAChoice() {
    Begin(R"(
        == E_0
        Anyone there?
        @option Glad Yes&Yes. I can hear you quite clearly.
        @option Pity No&No. Go away.
        == Glad
        Glad
        @option Glad Again&Again.
        == Pity
        Pity
        @option Pity Again&Again.
    )");
    SecondsUntil([] { return !walk::OfferedAnswers().empty(); });
}

std::vector<std::string> ConversationTest::Chat() {
    constexpr const char* MARKERS[] = {"", "", ">>", "<<", "**", "++"};
    std::vector<std::string> lines;
    for (const story::Sentence& sentence : UserInterfaceController::instance->sentenceList)
        lines.push_back(MARKERS[sentence.owner] + sentence.text);
    return lines;
}

Object& ConversationTest::OnScreen(std::string_view name) {
    return *Handle<Object>(Utils::Search(UserInterfaceController::instance->ScreenCanvas(), name));
}

double ConversationTest::SecondsUntil(const std::function<bool()>& condition) {
    int frames = 0;
    // The count is never 0 after the increment, so the right side only tallies failed checks: a
    // condition that holds at once gives 0 seconds, one that holds at the fourth check gives three
    // frames.
    Player().Require([&] { return condition() || ++frames == 0; }, 120, "it has not happened");
    return frames * Clock::FRAME_SECONDS;
}

bool ConversationTest::IsTyping() {
    return UserInterfaceController::instance->addedCellIndex != UserInterfaceController::NO_CELL;
}

void EitherHands::Begin(std::string_view script) {
    Script("Chapter1", script);
    Enter();
}

void EitherHands::Act(std::string_view byFinger, std::string_view byGamepad) {
    Walk(GetParam() == Hands::FINGER ? byFinger : byGamepad);
}

void EitherHands::Choose(std::string_view caption) {
    const std::string upper = unicode::ToUpper(caption);
    SecondsUntil([&] { return std::ranges::count(walk::OfferedAnswers(), upper) > 0; });
    // The rights are counted from the first answer, so the two lefts must bring the focus there.
    // With NO and YES offered in that order, choosing Yes gives two lefts, one right and Action1.
    std::string byGamepad = "pad DPadLeft\npad DPadLeft\n";
    for (const std::string& offered : walk::OfferedAnswers()) {
        if (offered == upper)
            break;
        byGamepad += "pad DPadRight\n";
    }
    Act(fmt::format("tap \"{}\"", upper), byGamepad + "pad Action1");
}

void EitherHands::Answer(std::string_view caption) {
    Choose(caption);
    // Sends again after each 0.1 until the answers are gone. The clock limit ends the loop if they
    // stay.
    while (!walk::OfferedAnswers().empty() && Clock::Time() < 3600) {
        Send();
        Walk("wait 0.1");
    }
}

std::string NameOfHands(const testing::TestParamInfo<Hands>& hands) {
    return hands.param == Hands::FINGER ? "Finger" : "Gamepad";
}

// The EitherHands tests in the other files get their two runs from here.
INSTANTIATE_TEST_SUITE_P(Chat, EitherHands, BOTH_HANDS, NameOfHands);

} // namespace veyla::chat
