#pragma once

#include "chat/conversation/user_interface_controller.h"
#include "support/game_test.h"

namespace veyla::chat {

/// The whole game, on a script of the test's own. Lines of up to three words are never misspelled.
class ConversationTest : public GameTest {
public:
    static Object& OnScreen(std::string_view name);

protected:
    /// Makes that the first chapter, and walks into it.
    virtual void Begin(std::string_view script);
    /// Two answers, "Yes" and "No", to which she says "Glad" and "Pity".
    void BeginAtAChoice();

    /// The chat, each sentence with its transcript marker.
    static std::vector<std::string> Chat();
    /// Runs until the condition holds, and gives the game time that it took.
    double SecondsUntil(const std::function<bool()>& condition);
    static bool IsTyping();
};

enum class Hands { FINGER, GAMEPAD };

inline const auto BOTH_HANDS = testing::Values(Hands::FINGER, Hands::GAMEPAD);
std::string NameOfHands(const testing::TestParamInfo<Hands>& hands);

/// For what must work both by taps and by the gamepad alone.
class EitherHands : public ConversationTest, public testing::WithParamInterface<Hands> {
protected:
    /// With the pad, the way in is taken by the pad too.
    void Begin(std::string_view script) override;
    void Act(std::string_view byFinger, std::string_view byGamepad);
    /// Waits for that answer's key and presses it.
    void Choose(std::string_view caption);
    void Send() { Act("poke @SendButton", "pad Action2"); }
    void Answer(std::string_view caption);
    /// After a relaunch, or from the menu.
    void Enter() { Act("enter", "plug\nenter"); }
    void FastForward() { Act("poke @FastForward", "pad Action2"); }
};

} // namespace veyla::chat
