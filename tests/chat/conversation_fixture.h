#pragma once

#include "chat/conversation/user_interface_controller.h"
#include "support/game_test.h"

namespace veyla::chat {

/// The whole game, on a script of the test's own. Lines of up to three words are never misspelled.
class ConversationTest : public GameTest {
protected:
    /// Makes that the first chapter, and walks into it.
    void Begin(std::string_view script);
    /// Two answers, "Yes" and "No", to which she says "Glad" and "Pity".
    void BeginAtAChoice();

    /// The chat, each sentence with its transcript marker.
    static std::vector<std::string> Chat();
    static Object& OnScreen(std::string_view name);
    /// Runs until the condition holds, and gives the game time that it took.
    double SecondsUntil(const std::function<bool()>& condition);
    static bool IsTyping();
};

enum class Hands { FINGER, GAMEPAD };

/// For what must work both by taps and by the gamepad alone.
class EitherHands : public ConversationTest, public testing::WithParamInterface<Hands> {
protected:
    void Act(std::string_view byFinger, std::string_view byGamepad);
    /// Waits for that answer's key and presses it.
    void Choose(std::string_view caption);
    void Send() { Act("poke @SendButton", "pad Action2"); }
    void Answer(std::string_view caption);
    void FastForward() { Act("poke @FastForward", "pad Action2"); }
};

} // namespace veyla::chat
