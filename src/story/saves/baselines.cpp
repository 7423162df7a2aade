// PersistentDataController's chapter ends, and the ways back to them.
#include "story/saves/persistent_data_controller.h"

#include "engine/core/log.h"
#include "framework/utilities/analytics_controller.h"
#include "framework/utilities/utils.h"
#include "story/saves/files/save_file_names.h"
#include "story/saves/files/text_formats.h"
#include "story/saves/persistence_wrapper.h"
#include "story/saves/player_prefs_utils.h"
#include "story/saves/save_notices.h"

namespace veyla::story {

namespace {

/// The save as a chapter left it, and where the story goes on from there.
struct Baseline {
    std::string variables;
    std::string transcript;
    // Never empty in a baseline that `ReadBaseline` returns, whereas `nextNode` can be.
    std::string nextChapter;
    std::string nextNode;
};

SaveFolder& Folder() {
    return PersistenceWrapper::instance->Folder();
}

// Gives a baseline only if the story can go back to it: both files readable, no damaged line in
// either, and a next chapter named among the variables. One bad file spoils the pair, as variables
// and transcript belong together.
std::optional<Baseline> ReadBaseline(int chapterNumber) {
    std::optional<std::string> variables = Folder().Read(save_files::BaselineVariables(chapterNumber));
    std::optional<std::string> transcript = Folder().Read(save_files::BaselineTranscript(chapterNumber));
    if (!variables || !transcript) {
        return std::nullopt;
    }
    const ParsedFile<NamedValue> parsed = ParseVariables(*variables);
    if (parsed.damagedLines > 0 || ParseTranscript(*transcript).damagedLines > 0) {
        Log::Warning("The baseline of chapter {} is damaged", chapterNumber);
        return std::nullopt;
    }
    Baseline baseline{.variables = std::move(*variables), .transcript = std::move(*transcript)};
    for (const auto& [name, value] : parsed.entries) {
        if (name == Variables::CHAPTER_FILE) {
            baseline.nextChapter = value.stringValue.value_or("");
        } else if (name == Variables::CHAPTER_START_NODE) {
            baseline.nextNode = value.stringValue.value_or("");
        }
    }
    return baseline.nextChapter.empty() ? std::nullopt : std::optional(std::move(baseline));
}

// The text goes through `Replace`, so the copy is one more pending edit for the next commit.
// Without a source, the target stays as it is.
void CopyIfPresent(const std::string& from, const std::string& to) {
    if (std::optional<std::string> text = Folder().Read(from)) {
        Folder().Replace(to, std::move(*text));
    }
}

// Drops the baselines with a higher number and stores the count to match, since the next chapter's
// end takes its number from that count. With 2, the files of chapters 3 and up go; with 0, those
// of chapter 1 go too.
void KeepBaselinesUpTo(int chapterNumber) {
    // `List` gives a vector of its own, so removing files inside the loop does not disturb it.
    for (const std::string& name : Folder().List()) {
        if (save_files::IsBaseline(name) && Utils::GetNumberOnString(name) > chapterNumber) {
            Folder().Remove(name);
        }
    }
    PlayerPrefsUtils::StoreSaveFileCount(chapterNumber);
}

void CopyBaselineDataToCurrent(const Baseline& baseline, int chapterNumber) {
    Folder().Replace(save_files::VARIABLES, baseline.variables);
    Folder().Replace(save_files::TRANSCRIPT, baseline.transcript);
    KeepBaselinesUpTo(chapterNumber);
}

} // namespace

// Acts only when the preferences hold no chapter. It looks for a sound baseline from the newest
// down, puts aside what cannot be continued, and then makes that baseline the current save or
// begins a new story. False when there was nothing to rebuild; otherwise the answer is that of the
// commit.
bool PersistentDataController::RebuildLostPosition() {
    if (SecurePlayerPrefs::HasKey(PlayerPrefsKeys::CHAPTER_KEY)) {
        return false;
    }
    int newest = 0;
    for (const std::string& name : Folder().List()) {
        if (save_files::IsBaseline(name)) {
            newest = std::max(newest, Utils::GetNumberOnString(name));
        }
    }
    // The variables alone are no story: the first session writes them before it stores a chapter.
    const bool hasStory = newest > 0 || Folder().Size(save_files::TRANSCRIPT).value_or(0) > 0 ||
                          (Folder().Exists(save_files::TRANSCRIPT) && !Folder().Size(save_files::TRANSCRIPT));
    // A transcript that exists but gives no size counts as a story too: failing to measure it is
    // no proof that it is empty.
    if (!hasStory) {
        return false;
    }
    std::optional<Baseline> baseline;
    int chapterNumber = newest;
    // The step down runs once more after a sound baseline is found, and the increment below the
    // loop takes that back. With 3 damaged and 2 sound, the loop leaves 1 and the increment makes
    // it 2.
    for (; chapterNumber > 0 && !baseline; --chapterNumber) {
        baseline = ReadBaseline(chapterNumber);
    }
    ++chapterNumber;

    // What the story held after its last sound baseline has no position to go on from, but it stays, aside.
    std::vector<std::string> names{save_files::VARIABLES, save_files::TRANSCRIPT};
    // Going on from a baseline keeps the randomization file in place; only a new story puts it
    // aside.
    if (!baseline) {
        names.emplace_back(save_files::RANDOMIZATION);
    }
    for (const std::string& name : names) {
        if (Folder().Exists(name)) {
            const std::optional<std::string> kept = Folder().SetAside(name);
            Log::Error("{} has no position to go on from; {}", name, kept ? "it is kept as " + *kept : "it stays");
        }
    }
    // The baselines after the one the story goes on from, or all of them when none is sound, would be written over
    // by the chapters' ends to come.
    for (int later = baseline ? chapterNumber + 1 : 1; later <= newest; ++later) {
        // With a newest baseline of 4 and a sound one of 2, this covers 3 and 4.
        for (const std::string& name : {save_files::BaselineVariables(later), save_files::BaselineTranscript(later)}) {
            if (Folder().Exists(name)) {
                PersistenceWrapper::instance->SetAside(name);
            }
        }
    }
    if (baseline) {
        Log::Error("The story's position was lost; it goes on from the end of chapter {}", chapterNumber);
        Folder().Replace(save_files::VARIABLES, baseline->variables);
        Folder().Replace(save_files::TRANSCRIPT, baseline->transcript);
        // The count now matches the baseline, so the next chapter's end writes number
        // `chapterNumber` + 1.
        PlayerPrefsUtils::StoreSaveFileCount(chapterNumber);
        StoreChapter(baseline->nextChapter);
        StoreNode(baseline->nextChapter, baseline->nextNode);
        ResetStep();
        SaveNotices::ReportLoss(SaveNotices::POSITION_REBUILT);
    } else {
        Log::Error("The story's position was lost, and no chapter's end is left to go on from; a new story begins");
        PlayerPrefsUtils::StoreChapter(PlayerPrefsKeys::STRING_KEY_NOT_SET);
        SaveNotices::ReportLoss(SaveNotices::STORY_LOST);
    }
    return PersistenceWrapper::instance->CommitSavePoint();
}

// Keeps the ended chapter as a baseline, then moves the stored position to the next chapter and
// saves. After a restart the session is discarded, and the end of an abandoned chapter must not
// touch the new state.
void PersistentDataController::FlagChapterEnded(std::string_view nextChapter, std::string_view nextNode) {
    if (session == Session::DISCARDED) {
        return;
    }
    positionOfNextSentence.reset();
    if (const Handle<FlowVariableStorage> variables = SessionVariables()) {
        variables->SetValue(Variables::CURRENT_MUSIC, Value(""));
    }
    // A chapter that leads nowhere keeps its last step, so a later session passes over its lines and ends it again.
    const int chapterNumber = Utils::GetNumberOnString(PlayerPrefsUtils::RetrieveChapter());
    // For a last chapter 5, the first end finds a count of 4, so the baseline is written and the
    // count becomes 5. When it ends again, 5 is not below 5 and no baseline 6 appears.
    if (!nextChapter.empty() || PlayerPrefsUtils::RetrieveSaveFileCount() < chapterNumber) {
        CopyCurrentDataToBaseline();
    }
    // With the old chapter stored beside the raised count, a kill now would have it end twice.
    if (!nextChapter.empty()) {
        StoreChapter(nextChapter);
        StoreNode(nextChapter, nextNode);
        ResetStep();
    }
    DoSaveGame(true, false);
}

// The number comes from the count, not from the chapter's name: a count of 2 gives
// 3_BASELINE_SAVE.txt and 3_BASELINE_SCRIPT.txt, and then a count of 3. The variables must name
// the next chapter by now, or `ReadBaseline` will turn this baseline down.
void PersistentDataController::CopyCurrentDataToBaseline() {
    const int chapterNumber = PlayerPrefsUtils::RetrieveSaveFileCount() + 1;
    CopyIfPresent(save_files::VARIABLES, save_files::BaselineVariables(chapterNumber));
    CopyIfPresent(save_files::TRANSCRIPT, save_files::BaselineTranscript(chapterNumber));
    PlayerPrefsUtils::StoreSaveFileCount(chapterNumber);
}

void PersistentDataController::ClearAllPersistentData() {
    DoDeleteAllPersistentData();
    PlayerPrefsUtils::ErasePlayerPrefs();
    StartOver();
}

void PersistentDataController::DoDeleteAllPersistentData() {
    // The record's file stays: it holds the trophies, and the commit of this change replaces it.
    KeepBaselinesUpTo(0);
    DoDeleteCurrentPersistentData();
    // The files of `GLOBALS` and `NOTIFICATIONS` are not touched here either.
    Folder().Remove(save_files::RANDOMIZATION);
}

void PersistentDataController::DoDeleteCurrentPersistentData() {
    Folder().Remove(save_files::VARIABLES);
    Folder().Remove(save_files::TRANSCRIPT);
}

void PersistentDataController::ClearPersistentDataFromCurrentChapter(OnClearPersistentData callback) {
    // A count of 2 goes back to the end of the second chapter. With no chapter completed, the
    // start of the current one is the start of the story.
    if (const int completed = PlayerPrefsUtils::RetrieveSaveFileCount(); completed > 0) {
        ClearPersistentDataFromChapter(completed, std::move(callback));
    } else {
        ClearAllPersistentData();
        callback(true);
    }
}

// `chapterNumber` is the last chapter to keep, so 2 restarts chapter 3 and 0 the whole game. Other
// numbers take three steps, each started by the success of the one before: hand the save over,
// fetch the baseline files, restart. A failure in one of them answers the callback with false.
void PersistentDataController::ClearPersistentDataFromChapter(int chapterNumber, OnClearPersistentData callback) {
    if (!PersistenceWrapper::instance->IsDataLoaded()) {
        return callback(false);
    }
    if (chapterNumber == 0) {
        AnalyticsController::RestartGame();
        return callback(RestartGame());
    }
    AnalyticsController::RestartChapter(fmt::format("Chapter{}", chapterNumber + 1));

    // Both lambdas hold their own copy of the callback, as they may run after this function has
    // returned.
    const auto onRetrieved = [this, chapterNumber, callback](bool success) {
        callback(success && RestartAfterChapter(chapterNumber));
    };
    // The retrieval replaces the record in memory by the stored one, which must therefore be up to date.
    const auto onHandedOver = [this, chapterNumber, callback, onRetrieved](bool success, const std::string&) {
        if (success) {
            PersistenceWrapper::instance->RetrieveChapterBaselineFiles(chapterNumber, {this, onRetrieved});
        } else {
            callback(false);
        }
    };
    PersistenceWrapper::instance->PersistSaveGame(true, false, {this, onHandedOver});
}

bool PersistentDataController::RestartGame() {
    const bool isDone = PersistenceWrapper::instance->CommitOrUndo([] {
        DoDeleteAllPersistentData();
        PlayerPrefsUtils::EraseChapterData();
        PlayerPrefsUtils::StoreChapter(PlayerPrefsKeys::STRING_KEY_NOT_SET);
    });
    // The session is reset only after the commit: if that fails, memory must go on matching the
    // files.
    if (isDone) {
        StartOver();
    }
    return isDone;
}

bool PersistentDataController::RestartAfterChapter(int chapterNumber) {
    // Read and checked before the first edit, so a missing or damaged baseline leaves the present
    // save alone.
    const std::optional<Baseline> baseline = ReadBaseline(chapterNumber);
    if (!baseline) {
        Log::Error("Could not restart: {} or {} is missing or damaged", save_files::BaselineVariables(chapterNumber),
                   save_files::BaselineTranscript(chapterNumber));
        return false;
    }
    const bool isDone = PersistenceWrapper::instance->CommitOrUndo([&baseline, chapterNumber] {
        CopyBaselineDataToCurrent(*baseline, chapterNumber);
        PlayerPrefsUtils::EraseChapterData();
        StoreChapter(baseline->nextChapter);
        StoreNode(baseline->nextChapter, baseline->nextNode);
    });
    if (isDone) {
        StartOver();
    }
    return isDone;
}

void PersistentDataController::StartOver() {
    // From now on `FlagChapterEnded` does nothing for the abandoned run.
    session = Session::DISCARDED;
    sb.clear();
    positionOfNextSentence.reset();
    LoadNaturalArrays();
    if (const Handle<FlowVariableStorage> variables = SessionVariables()) {
        // Defaults come first, because the loaded file may lack variables that the abandoned run
        // had set, and their values would live on. What is loaded comes from the save itself, so
        // it is set without saving.
        variables->ResetToDefaults();
        for (const auto& [name, value] : LoadStoryVariablesFromPersistentData()) {
            variables->SetValueWithoutSaving(name, value);
        }
    }
    PersistenceWrapper::instance->PersistSaveGame(true, false);
}

} // namespace veyla::story
