#pragma once

#include "engine/core/component.h"
#include "framework/ports.h"
#include "story/sentence.h"
#include "story/variables/flow_variable_storage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veyla::story {

/// Decides what the saved game holds and when it is saved, and opens and closes the play sessions.
///
/// Every operation here that writes makes one save point: variables, transcript, random arrays and the preference
/// record with the story's position reach the disk together or not at all (docs/saves.md). A save that fails is
/// logged, and the next one carries what it had.
class PersistentDataController : public Singleton<PersistentDataController>, public PersistencePort {
public:
    using OnClearPersistentData = Callback<bool>;

    static constexpr float QUIT_GATE_SECONDS = 10.0f;

    // The play session

    /// Loads the save into the chat and the session's variables, and judges the absence, which
    /// also comes off the countdown of a pending interlude.
    void StartPlayingCallback();
    /// Saves, starts the away clock and goes to the menu. A second quit within the gate's time does nothing.
    void QuitPlayingCallback();
    void SafeQuit() { QuitPlayingCallback(); }
    void KillSceneStartCallback();
    /// Destroys the play session's dialogue objects and chat screen.
    void GameCleanup() override;
    /// The seconds away that this session's start measured.
    int GetTimeAwaySinceLastSession() const { return timeSinceLastSession; }
    /// Ends the comeback: $TimeComeback becomes "NO_TIME".
    static void ResetTimeAway();

    // Save points. Nothing of "Comeback" and "Dead" is stored; their lines wait for the next save outside them.

    /// False for "Comeback" and "Dead", which play beside the story and have no stored position of their own.
    static bool IsStoryScript(std::string_view scriptName);

    /// `fullSave` and `enqueueOperation` are for the hand-over that follows (PersistenceWrapper::PersistSaveGame).
    void DoSaveGame(bool fullSave, bool enqueueOperation);
    /// Costs nothing when it is partial, queued, and nothing has changed.
    void DoSaveGameAndStoryState(std::string_view chapterName, std::string_view nodeName, int stepNumber, bool fullSave,
                                 bool enqueueOperation);
    /// For a line: this position is saved by the next SaveSentence, so that neither is ever stored without the
    /// other. DoSaveGameAndStoryState calls it off.
    void SaveWithNextSentence(std::string_view chapterName, std::string_view nodeName, int stepNumber);
    /// Adds a line to the transcript, in memory until the next save point.
    void SaveSentence(const Sentence& sentence);
    /// The same for a finished line: marker, text, "###" and id.
    void SaveSentence(std::string_view line);
    /// Also adds the line to `sentences`, as a notification of hers.
    void SaveSentenceWithList(std::string_view line, std::vector<Sentence>& sentences);
    /// Keeps the chapter's baseline and saves, with the next chapter as the position if one is given.
    void FlagChapterEnded(std::string_view nextChapter = {}, std::string_view nextNode = {});

    static void StoreChapter(std::string_view scriptName);
    static void StoreNode(std::string_view scriptName, std::string_view nodeName);
    static void StoreStep(std::string_view scriptName, int step);
    static void ResetStep();
    static void GENERAL_StoreItemSeen(int itemId); // NOLINT(readability-identifier-naming)

    // Single files. Inside a save these writes are part of it; otherwise each is a save point of its own.

    void SaveStoryVariablesInPersistentData(const VariableMap& variables);
    void SaveGlobalVariablesInPersistentData(const VariableMap& variables);
    void SaveNaturalArrays();
    static void DeleteGlobalData();
    /// These keep what they can read and log the rest.
    static VariableMap LoadStoryVariablesFromPersistentData();
    static VariableMap LoadGlobalVariablesFromPersistentData();
    static void LoadNaturalArrays();
    /// Nothing when there is no transcript.
    std::optional<std::vector<Sentence>> LoadScriptFromPersistentData();

    // Interludes

    /// The seconds that the interlude has left: all of them, or what was stored if it is being resumed.
    int InterludeStartCallback(int interludeRemainingTime);
    static void InterludeEndCallback() { StoreIsInterlude(false); }
    static bool RetrieveIsInterlude();
    static void StoreIsInterlude(bool isInterlude);
    static int RetrieveInterludeRemainingTime();
    static void StoreInterludeRemainingTime(int seconds);

    // Starting again. A session that is still running saves nothing after one of these.

    /// Erases the game in progress. The globals, the settings and the trophies stay.
    void ClearAllPersistentData() override;
    /// Goes back to where that chapter ended; 0 is the beginning of the story. On failure nothing has changed.
    void ClearPersistentDataFromChapter(int chapterNumber, OnClearPersistentData callback);
    void ClearPersistentDataFromCurrentChapter(OnClearPersistentData callback);

    /// For a record that was lost while the files of a story remain: goes on from the end of the newest chapter whose
    /// baseline is sound, or else begins anew, with the files that held the story set aside either way. False when
    /// nothing was lost, or the change could not be saved.
    static bool RebuildLostPosition();

private:
    enum class Session {
        CLOSED,
        OPEN,
        /// She has not survived the absence. Its start stays stored, so that she stays dead.
        OPEN_ON_DEATH,
        /// The save was erased or replaced under it.
        DISCARDED,
    };

    struct Position {
        std::string chapter;
        std::string node;
        int step = 0;
    };

    void OnCreate() override;
    void OnPauseChanged(bool isPaused);
    void OnQuitting();
    void PersistLanguage(const std::string& code) override;
    std::string StoredLanguage() const override;

    void LoadSession(FlowVariableStorage& variables);
    void DecideComeback(FlowVariableStorage& variables);
    void StoreSessionTimes();
    /// Puts all that has changed into the save folder's edits, without committing them.
    void GatherFiles();
    void CommitSentencesToScriptPersistentFile();
    void WriteFile(const std::string& name, std::string text);

    static void CopyCurrentDataToBaseline();
    static void DoDeleteCurrentPersistentData();
    static void DoDeleteAllPersistentData();
    bool RestartGame();
    bool RestartAfterChapter(int chapterNumber);
    /// Drops what memory still holds of the old save, and hands the new one over.
    void StartOver();

    Session session = Session::CLOSED;
    /// Transcript lines that wait for the next save point.
    std::string sb;
    /// The transcript was cut short inside a line, which the next one must not be joined to.
    bool endsInsideLine = false;
    std::optional<Position> positionOfNextSentence;
    bool isGathering = false;
    Tween quitGate;
    bool isQuitEnabled = true;
    int timeSinceLastSession = 0;
};

} // namespace veyla::story
