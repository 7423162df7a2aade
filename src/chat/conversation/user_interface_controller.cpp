/*
 * Runs the conversation on screen: the story's lines come in as events, and the player's choices
 * go back to it. A line to be typed waits in pendingSentence until she looks down, is stored and
 * added to the list with its cell hidden, and is typed, revealed and ended; the end either
 * releases the story or starts a correction. An answer is remembered on its release, added on
 * sending, and handed to the story once it has been shown. New entries go through Append, which
 * takes their id from currentSentenceID and decides how the list moves.
 */
#include "chat/conversation/user_interface_controller.h"

#include "chat/answers/name_input.h"
#include "chat/controls/inactivity_controller.h"
#include "chat/conversation/dialogue_ui_controller.h"
#include "chat/conversation/typing.h"
#include "chat/list/recycling_scroll_rect.h"
#include "chat/list/sentence_cell.h"
#include "chat/ports.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/constants.h"
#include "framework/scene_change/scene_events.h"
#include "story/saves/persistent_data_controller.h"
#include "story/saves/player_prefs_utils.h"

#include <algorithm>

namespace veyla::chat {
namespace {

using story::Sentence;

constexpr float K_SCROLL_TIME_ONELINE = 0.25f;
constexpr float K_SCROLL_TIME_DELTA = 0.05f;
constexpr float K_SCROLL_VELOCITY_THRESHOLD = 60;

void Store(const Sentence& sentence) {
    story::PersistentDataController::instance->SaveSentence(sentence);
}

} // namespace

void UserInterfaceController::OnCreate() {
    ChatPort::Connect(this);
    Listen(&UserInterfaceController::OnSentenceShowEvent);
    Listen(&UserInterfaceController::OnSentenceAddSilentlyEvent);
    Listen(&UserInterfaceController::OnSentenceUserAddSilentlyEvent);
    Listen(&UserInterfaceController::OnFastForwardEvent);
    Listen(&UserInterfaceController::OnFeedbackShowEvent);
    Listen(&UserInterfaceController::OnFeedbackReleasedEvent);
    Listen(&UserInterfaceController::OnSendReleasedEvent);
    Listen(&UserInterfaceController::OnSendInputNameReleasedEvent);
    Listen(&UserInterfaceController::OnAnswerShownEvent);
    Listen(&UserInterfaceController::OnSceneEvent);
}

// For the story and the other scenes

void UserInterfaceController::ShowChatTab() {
    InventoryTabPort::Get().HideInventory();
    InventoryTabPort::Get().MakeInventoryButtonInteractable();
}

void UserInterfaceController::EnableInteraction() {
    EnableScroll();
    AllowBrowsing();
}

void UserInterfaceController::AllowBrowsing() {
    parts.scrollRect->SetInteractable(true);
    InventoryTabPort::Get().MakeInventoryButtonInteractable();
}

// A game resumed at a question has nothing to catch up on: the answer takes the id of her last line in the transcript.
void UserInterfaceController::LoadTranscript(const std::vector<Sentence>& transcript) {
    sentenceList = transcript;
    // Searches from the end and passes over answers and chapter titles. A transcript that has
    // nothing else gives an empty id.
    const auto hers = std::ranges::find_if(transcript.rbegin(), transcript.rend(), [](const Sentence& sentence) {
        return sentence.owner != Sentence::K_PLAYER_SENTENCE && sentence.owner != Sentence::K_CHAPTER_TITLE;
    });
    currentSentenceID = hers == transcript.rend() ? std::string() : hers->sentenceID;
    RefillChat();
}

void UserInterfaceController::StoreLastSentenceInChat() {
    // Emptied as it is stored, so a second call adds no duplicate. The id is read now and not when
    // the answer was sent: this must run before the next line changes currentSentenceID, or the
    // stored answer gets another id than the one in the list.
    if (!lastPlayerSentence.empty())
        Store({std::exchange(lastPlayerSentence, {}), Sentence::K_PLAYER_SENTENCE, currentSentenceID});
}

void UserInterfaceController::AddChapterToChat(const std::string& chapterLabel) {
    Append(chapterLabel, Sentence::K_CHAPTER_TITLE, false);
}

void UserInterfaceController::AddNotificationToChat(const std::string& sentence) {
    Append(sentence, Sentence::K_CHARACTER_SENTENCE, false);
}

void UserInterfaceController::OpenNameInput(bool takeFocus) {
    TypistPort::Get().LookUp();
    parts.nameInput->Get<InputNameScript>()->Open(takeFocus);
}

void UserInterfaceController::AddInactivityWatchdog(Object& scene) {
    BuildInactivityOverlay(scene).AutomaticActivation();
}

void UserInterfaceController::OnSceneEvent(const SceneEvent& event) {
    // Acts once one of these two scenes has finished unloading; other scene events are ignored.
    if (event.type == Constants::ON_FINISH_UNLOAD &&
        (event.id == Constants::SCREEN_VIEW || event.id == Constants::START_VIEW)) {
        BondingPanelPort::Get().ForceHideBonding();
        QuitPromptPort::Get().HidePrompt();
    }
}

// Her lines

void UserInterfaceController::OnSentenceShowEvent(const SentenceShowEvent& event) {
    currentSentenceID = event.sentence.sentenceID;
    // Kept until AddPendingSentence takes it, which is how a fast-forward can tell whether the
    // line is in the list yet.
    pendingSentence = event.sentence;
    Restart(showing, ShowPendingSentence());
}

void UserInterfaceController::OnSentenceAddSilentlyEvent(const SentenceAddSilentlyEvent& event) {
    currentSentenceID = event.sentenceID;
    // Clamped so that the list does not spring while lines arrive in quick succession.
    // EnableScroll undoes it when a scroll completes.
    ClampScroll();
    Store({event.sentence, event.owner, event.sentenceID});
    Append(event.sentence, event.owner, false);
}

Routine UserInterfaceController::ShowPendingSentence() {
    // She does not type the hacker's lines, so there is no looking down to wait for.
    if (pendingSentence->owner == Sentence::K_HACKER_SENTENCE) {
        TypistPort::Get().LookUp();
    } else {
        co_await TypistPort::Get().LookDown();
        co_await EndOfFrame();
    }
    AddPendingSentence();
    co_await TypeLastSentence();
}

void UserInterfaceController::AddPendingSentence() {
    // Requires a pending sentence, and empties the field so that the line cannot be added twice.
    Sentence sentence = *std::exchange(pendingSentence, std::nullopt);
    // Lines of other owners skip the controller altogether, so they do not count towards the gap
    // between slips either.
    if (sentence.owner == Sentence::K_CHARACTER_SENTENCE) {
        const float chance = PercentMisspellingPerChapter(story::PlayerPrefsUtils::RetrieveChapter());
        if (std::optional<MispelledSentence> slip = misspelling.Misspell(sentence.text, chance)) {
            sentence.text = std::move(slip->sentence);
            wordCorrected = std::move(slip->mispelledWord);
        }
    }
    // Stored with its slip, as the player sees it, and before the text is moved out below.
    Store(sentence);
    Append(std::move(sentence.text), sentence.owner, true);
}

Routine UserInterfaceController::TypeLastSentence() {
    const ChatTiming& timing = CurrentTiming();
    // Taken before the first wait, while the last entry is still the line to type. At 0.04 seconds
    // a character, a spinner delay of 1 and a reading factor of 0.5, 50 characters give 2 seconds
    // of typing, 1 of delay and 1 of reading.
    const float typingTime = timing.TypingTime(sentenceList.back().text);
    co_await SimulateTyping(typingTime, addedCellIndex);
    co_await Seconds(timing.spinnerDelay);
    Reveal();
    PlaySound("chat_line", KEY_VOLUME);
    co_await Seconds(typingTime * timing.readingFactor);
    EndSentence();
}

void UserInterfaceController::Reveal() {
    // The index is reset as the event is made, so the line no longer counts as hidden by the time
    // the event is queued.
    QueueEvent(SentenceShowFinalEvent{.sentenceID = std::exchange(addedCellIndex, NO_CELL)});
}

void UserInterfaceController::EndSentence() {
    // DialogueUIController::RunLine waits for this event. It is held back while a correction is
    // due, or the story would go on before the correction was typed.
    if (!wordCorrected) {
        QueueEvent(ScreenWritingEndEvent{});
        return;
    }
    // If "hello" came out as "hlelo", a second line "*hello" follows. Taking the word out ends the
    // chain: when the correction has been typed, EndSentence finds none and releases the story.
    // The correction does not pass through Misspell, so it gets no slip of its own.
    const std::string correction = "*" + *std::exchange(wordCorrected, std::nullopt);
    Store({correction, Sentence::K_CHARACTER_SENTENCE, currentSentenceID});
    Append(correction, Sentence::K_CHARACTER_SENTENCE, true);
    showing = Start(TypeLastSentence());
}

void UserInterfaceController::OnFastForwardEvent(const FastForwardEvent&) {
    PlaySound("itemMenu_Select");
    PlayEndKey();
    // Between two lines there is nothing to end, and an end announced now could be taken for the next line's.
    if (!showing.IsRunning())
        return;
    // Stopped first, so that the routine cannot add, reveal or end the same line again. What is
    // left of its work is then done at once: the line is added if she was still looking down, and
    // revealed and ended in any case. A line with a slip goes on to its correction, which takes
    // another fast-forward to cut short.
    showing.Stop();
    if (pendingSentence)
        AddPendingSentence();
    Reveal();
    EndSentence();
}

// The player's lines

void UserInterfaceController::OnFeedbackShowEvent(const FeedbackShowEvent&) {
    TypistPort::Get().LookUp();
    AllowBrowsing();
}

void UserInterfaceController::OnSendReleasedEvent(const SendReleasedEvent& event) {
    AddPlayerSentence(event.chatSentence);
    // Held until the answer has been shown, so that the story does not reply to a line the player
    // cannot see yet.
    currentOption = releasedOption;
}

void UserInterfaceController::OnAnswerShownEvent(const AnswerShownEvent&) {
    // A name that was typed in sets no option, so its showing hands nothing over. The exchange
    // keeps a repeated event from choosing twice.
    if (const std::optional<int> option = std::exchange(currentOption, std::nullopt))
        parts.dialogueUI->SetOption(*option);
}

void UserInterfaceController::OnSentenceUserAddSilentlyEvent(const SentenceUserAddSilentlyEvent& event) {
    ClampScroll();
    AddPlayerSentence(event.sentence);
}

void UserInterfaceController::AddPlayerSentence(const std::string& text) {
    // There is room for one answer: StoreLastSentenceInChat has to run before the next one
    // replaces it.
    lastPlayerSentence = text;
    Append(text, Sentence::K_PLAYER_SENTENCE, false);
    if (parts.scrollRect->IsRunning())
        PlaySound("chat_line", KEY_VOLUME);
    AllowBrowsing();
}

// The list

void UserInterfaceController::RefillChat() {
    // A scroll still under way would go on moving the refilled list by distances meant for the old
    // one.
    scrolling.Kill();
    parts.scrollRect->totalCount = static_cast<int>(sentenceList.size());
    parts.scrollRect->RefillCells();
}

void UserInterfaceController::Append(std::string text, Sentence::Owner owner, bool hidden) {
    RecyclingScrollRect& list = *parts.scrollRect;
    const int index = static_cast<int>(sentenceList.size());
    // Whether the newest line has a cell, and how far the end is, must be read before the new
    // entry changes both. An empty list counts as being at its newest line.
    const bool isAtNewest = index == 0 || list.CellOf(index - 1);
    const float distanceBefore = list.DistanceToEnd();
    sentenceList.push_back({std::move(text), owner, currentSentenceID});
    if (hidden)
        addedCellIndex = index;
    list.totalCount = index + 1;

    // A player who is reading far back is left there until they answer. A catch-up adds lines too fast to follow.
    const bool isCatchingUp = !hidden && scrolling.IsActive();
    // Refills when the list is not running, when lines come faster than they scroll, or when an
    // answer is given from far back. Otherwise it scrolls if the newest line was in view and the
    // player is not dragging. In the case left over, the list has grown but stays where it is.
    if (!list.IsRunning() || isCatchingUp || (!isAtNewest && owner == Sentence::K_PLAYER_SENTENCE))
        RefillChat();
    else if (isAtNewest && !list.IsDragging())
        ScrollToNewSentence(distanceBefore);
}

void UserInterfaceController::ScrollToNewSentence(float distanceBefore) {
    RecyclingScrollRect& list = *parts.scrollRect;
    const float distanceNow = list.DistanceToEnd();
    const Handle<Object> newest = list.CellOf(list.totalCount - 1);
    // Counts the lines beyond the first, or 0 while the newest entry has no cell. A sentence of
    // three lines has 2, and scrolls for 0.25 + 2 * 0.05 = 0.35 seconds.
    const auto furtherLines = static_cast<float>(newest ? newest->Get<SentenceIndexCallback>()->LineCount() - 1 : 0);
    // It goes a little too far and springs back. Only a chapter's title is higher than this allows for.
    const float height = metrics.sentenceHeight + furtherLines * metrics.sentenceHeightDelta;
    ScrollDown(std::max(distanceBefore + height, distanceNow),
               K_SCROLL_TIME_ONELINE + furtherLines * K_SCROLL_TIME_DELTA);
}

void UserInterfaceController::ScrollDown(float scrollingDelta, float scrollingTime) {
    RecyclingScrollRect& list = *parts.scrollRect;
    list.StopMovement();
    scrolledDistance = 0;
    const auto advance = [this, &list](float distance) {
        // The tween gives the whole distance so far, but the list is moved by steps: at 10 and
        // then 25 it moves by 10 and then 15. That is why scrolledDistance has to start from 0 for
        // each scroll.
        list.OnForcedScroll(distance - scrolledDistance);
        scrolledDistance = distance;
    };
    scrolling.Kill();
    scrolling = TweenValue(&list, 0.0f, scrollingDelta, scrollingTime, advance).Eased(Ease::OUT_SINE);
    scrolling.OnComplete({this, &UserInterfaceController::EnableScroll});
}

// Resets the settings to their defaults apart from the content, which undoes both ClampScroll and
// StopScrolling.
void UserInterfaceController::EnableScroll() {
    // The defaults are elastic, with a glide.
    parts.scrollRect->settings = {.content = parts.scrollRect->settings.content};
    parts.scrollRect->shouldBounce = true;
}

void UserInterfaceController::ClampScroll() {
    parts.scrollRect->SetInteractable(true);
    parts.scrollRect->settings.movementType = MovementType::CLAMPED;
}

void UserInterfaceController::StopScrolling() {
    RecyclingScrollRect& list = *parts.scrollRect;
    // The absolute value covers both directions. Slower movement is not halted here, but the
    // settings below apply at any speed, and they last until EnableScroll replaces them.
    if (std::abs(list.Velocity().y) > K_SCROLL_VELOCITY_THRESHOLD) {
        list.settings.movementType = MovementType::CLAMPED;
        list.StopMovement();
    }
    list.shouldBounce = false;
    list.settings.elasticity = 0;
    list.settings.decelerationRate = 0;
}

} // namespace veyla::chat
