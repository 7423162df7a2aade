#pragma once

#include "chat/chat_events.h"
#include "chat/chat_metrics.h"
#include "chat/conversation/misspelling.h"
#include "engine/core/component.h"
#include "story/ports.h"

#include <optional>
#include <vector>

namespace veyla {
struct SceneEvent;
} // namespace veyla

namespace veyla::chat {

class DialogueUIController;
class RecyclingScrollRect;

/// The chat's controller for a play session: it takes in lines and answers, has them typed, shown and stored, and hands
/// the chosen option back. Its object stays active while other scenes cover the chat.
class UserInterfaceController : public Singleton<UserInterfaceController>, public story::ChatPort {
public:
    static constexpr int NO_CELL = -1;

    struct Parts {
        /// The chat's canvas.
        Handle<Object> screen;
        Handle<RecyclingScrollRect> scrollRect;
        Handle<DialogueUIController> dialogueUI;
        /// Has the InputNameScript.
        Handle<Object> nameInput;
    };

    explicit UserInterfaceController(const Parts& parts) : parts(parts) {}

    /// Leaves the inventory for the conversation.
    void ShowChatTab();
    /// For a scene that gives the screen back to the chat.
    void EnableInteraction();
    /// For a scene that is about to hide the chat. Despite its name it leaves the list and the tabs usable, ready for
    /// the chat's return.
    void DisableInteraction() { AllowBrowsing(); }
    /// The chat's canvas, for a scene that shows or hides it.
    Object& ScreenCanvas() const { return *parts.screen; }

    /// Shows the newest lines afresh.
    void RefillChat();
    /// A line of hers that is neither typed nor stored.
    void AddNotificationToChat(const std::string& sentence);
    /// Halts a glide, and keeps the list from springing or gliding until it is next dragged or gets a line.
    void StopScrolling();

    void LoadTranscript(const std::vector<story::Sentence>& transcript) override;
    void StoreLastSentenceInChat() override;
    void AddChapterToChat(const std::string& chapterLabel) override;
    void OpenNameInput(bool takeFocus) override;
    void AddInactivityWatchdog(Object& scene) override;

    /// The whole chat; cell i shows entry i.
    std::vector<story::Sentence> sentenceList;
    /// The sentence that is still being typed, which its cell hides behind a spinner.
    int addedCellIndex = NO_CELL;

private:
    void OnCreate() override;
    void OnSentenceShowEvent(const SentenceShowEvent& event);
    void OnSentenceAddSilentlyEvent(const SentenceAddSilentlyEvent& event);
    void OnSentenceUserAddSilentlyEvent(const SentenceUserAddSilentlyEvent& event);
    void OnFastForwardEvent(const FastForwardEvent&);
    void OnFeedbackShowEvent(const FeedbackShowEvent&);
    void OnFeedbackReleasedEvent(const FeedbackReleasedEvent& event) { releasedOption = event.optionIndex; }
    void OnSendReleasedEvent(const SendReleasedEvent& event);
    void OnSendInputNameReleasedEvent(const SendInputNameReleasedEvent& event) { AddPlayerSentence(event.inputName); }
    void OnAnswerShownEvent(const AnswerShownEvent&);
    void OnSceneEvent(const SceneEvent& event);

    Routine ShowPendingSentence();
    /// Stores the pending line, perhaps with a slip in it, and opens its cell.
    void AddPendingSentence();
    Routine TypeLastSentence();
    void Reveal();
    /// Goes on to the correction of a slip, or lets the story go on.
    void EndSentence();
    void AddPlayerSentence(const std::string& text);

    void Append(std::string text, story::Sentence::Owner owner, bool hidden);
    /// `distanceBefore` is how far the list was from its end without that sentence.
    void ScrollToNewSentence(float distanceBefore);
    void ScrollDown(float scrollingDelta, float scrollingTime);
    void EnableScroll();
    void ClampScroll();
    void AllowBrowsing();

    Parts parts;
    ChatMetrics metrics = ChatMetrics::Current();
    VeylaMisspellingController misspelling;
    /// The script's last line.
    std::string currentSentenceID;
    /// A line for which she is still looking down.
    std::optional<story::Sentence> pendingSentence;
    /// The right spelling of the word that she has just got wrong.
    std::optional<std::string> wordCorrected;
    /// Until it is stored.
    std::string lastPlayerSentence;
    int releasedOption = 0;
    /// Sent, and not yet handed to the story.
    std::optional<int> currentOption;
    RoutineHandle showing;
    Tween scrolling;
    float scrolledDistance = 0;
};

} // namespace veyla::chat
