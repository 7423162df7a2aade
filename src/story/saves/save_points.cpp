// What PersistentDataController writes and reads while the story plays.
#include "story/saves/persistent_data_controller.h"

#include "engine/core/log.h"
#include "framework/constants.h"
#include "story/relation/randomization_controller.h"
#include "story/saves/files/save_file_names.h"
#include "story/saves/files/text_formats.h"
#include "story/saves/persistence_wrapper.h"
#include "story/saves/player_prefs_utils.h"
#include "story/saves/save_notices.h"

namespace veyla::story {

namespace {

SaveFolder& Folder() {
    return PersistenceWrapper::instance->Folder();
}

/// A file that is there but cannot be read, a folder or a pipe too, is moved away, or the next save would replace it.
std::optional<std::string> ReadOrSetAside(const std::string& name) {
    std::optional<std::string> text = Folder().Read(name);
    // Read gives nothing both for a missing file and for an unreadable one, and Exists tells them
    // apart. A missing file is normal, as on a first start, and is not reported as a loss.
    if (!text && Folder().Exists(name)) {
        const std::optional<std::string> kept = Folder().SetAside(name);
        Log::Error("Could not read {}; {}", name, kept ? "it is kept as " + *kept : "nor move it away");
        SaveNotices::ReportLoss(SaveNotices::PART_LOST);
    }
    return text;
}

/// Moves a file that has damaged lines away, whole, before the sound lines are written back in its place.
void KeepDamagedCopy(const std::string& name, int damagedLines) {
    const std::optional<std::string> kept = Folder().SetAside(name);
    Log::Error("Could not read {} of the lines in {}; {}", damagedLines, name,
               kept ? "it is kept as " + *kept : "it could not be moved away");
    SaveNotices::ReportLoss(SaveNotices::PART_LOST);
}

/// The story's variables as the newest sound baseline has them.
VariableMap NewestBaselineVariables() {
    // Goes from the newest chapter down: with a count of 3 it tries 3, 2, 1. A baseline that is
    // missing, empty or has even one damaged line is passed over whole, so values of two chapters
    // are never mixed.
    for (int chapter = PlayerPrefsUtils::RetrieveSaveFileCount(); chapter > 0; --chapter) {
        const std::optional<std::string> text = Folder().Read(save_files::BaselineVariables(chapter));
        const ParsedFile<NamedValue> file = ParseVariables(text.value_or(""));
        if (text && file.damagedLines == 0 && !file.entries.empty()) {
            Log::Info("Taking the lost variables from {}", save_files::BaselineVariables(chapter));
            return {file.entries.begin(), file.entries.end()};
        }
    }
    return {};
}

bool IsGameInProgress() {
    return PlayerPrefsUtils::RetrieveChapter() != PlayerPrefsKeys::STRING_KEY_NOT_SET;
}

// Reads a file of variables and repairs it if something was lost. A sound file returns early and
// is not written. Otherwise the old file is moved aside where it still holds something, gaps in
// the story's variables are filled from a baseline, and the result takes the file's place.
VariableMap LoadVariables(const std::string& name) {
    std::optional<std::string> text = ReadOrSetAside(name);
    const bool wasCutShort = Folder().TakeCutShort(name);
    // Worked out before the trimming below, so that a file whose only line is broken still counts
    // as having something worth keeping aside.
    const bool isLeftOfACut = wasCutShort && !text.value_or("").empty();
    // A file cut short inside a line would give that line's variable a value cut short too.
    if (text && wasCutShort && !text->ends_with('\n')) {
        // Drops the unfinished last line: "ab\ncd" becomes "ab\n". Without any newline
        // find_last_of gives npos, npos + 1 wraps to 0, and the whole text goes.
        text->erase(text->find_last_of('\n') + 1);
    }
    ParsedFile<NamedValue> file = ParseVariables(text.value_or(""));
    VariableMap variables;
    for (NamedValue& entry : file.entries) {
        // If a name occurs twice, the later entry wins.
        variables[entry.first] = std::move(entry.second);
    }
    // An empty file counts as a loss only for the story's variables, and only when a chapter is
    // stored and at least one save file is counted. A new game, or empty globals, is no loss.
    const bool isLost = file.damagedLines > 0 || wasCutShort ||
                        (name == save_files::VARIABLES && IsGameInProgress() && file.entries.empty() &&
                         PlayerPrefsUtils::RetrieveSaveFileCount() > 0);
    if (!isLost) {
        return variables;
    }
    // The order matters: a file with damaged lines is reported to the player even if it was also
    // cut short. One cut short without damaged lines is only logged here, and one cut down to
    // nothing has no copy to keep.
    if (file.damagedLines > 0) {
        KeepDamagedCopy(name, file.damagedLines);
    } else if (isLeftOfACut) {
        if (const std::optional<std::string> kept = Folder().SetAside(name)) {
            Log::Info("{}, cut short, is kept as {}", name, *kept);
        }
    } else if (!wasCutShort) {
        Log::Error("{} holds no variables, though a story is under way", name);
        SaveNotices::ReportLoss(SaveNotices::PART_LOST);
    }
    // try_emplace fills gaps only, so what the file itself still held wins over the older
    // baseline. With a = 5 in the file and a = 3, b = 1 in the baseline, the result is a = 5, b =
    // 1.
    if (name == save_files::VARIABLES) {
        for (auto& [variable, value] : NewestBaselineVariables()) {
            variables.try_emplace(variable, std::move(value));
        }
    }
    // In the place of the one set aside, so that a start that changes nothing does not find it missing.
    Folder().Replace(name, FormatVariables(variables));
    return variables;
}

} // namespace

// The comeback and death scripts do not count as story. The callers below skip them, so the stored
// chapter, node and step stay at the place in the story where they were.
bool PersistentDataController::IsStoryScript(std::string_view scriptName) {
    return scriptName != Constants::COMEBACK_SCRIPT_NAME && scriptName != Constants::DEAD_SCRIPT_NAME;
}

// In a discarded session nothing new is gathered, but the calls to the wrapper still go ahead. A
// save point is committed here only when the operation is enqueued.
void PersistentDataController::DoSaveGame(bool fullSave, bool enqueueOperation) {
    if (session != Session::DISCARDED) {
        StoreSessionTimes();
        GatherFiles();
    }
    if (enqueueOperation) {
        PersistenceWrapper::instance->CommitSavePoint();
    }
    PersistenceWrapper::instance->PersistSaveGame(fullSave, enqueueOperation);
}

void PersistentDataController::GatherFiles() {
    // While this is set, WriteFile commits no save point of its own. What is gathered here thus
    // goes into the one save point that the caller commits, instead of one for each file.
    isGathering = true;
    if (const Handle<FlowVariableStorage> variables = SessionVariables()) {
        variables->SaveIfNeeded();
    }
    if (RandomizationController::instance && RandomizationController::instance->TakeChanged()) {
        SaveNaturalArrays();
    }
    isGathering = false;
    CommitSentencesToScriptPersistentFile();
}

// Moves the buffered sentences to the transcript and empties the buffer, so a second call in the
// same save appends nothing.
void PersistentDataController::CommitSentencesToScriptPersistentFile() {
    if (!sb.empty()) {
        // If the loaded transcript ended in the middle of a line, the first append starts with a
        // newline, or the new sentence would be joined to the broken one. The exchange makes this
        // happen once.
        const char* lineEnd = std::exchange(endsInsideLine, false) ? "\n" : "";
        Folder().Append(save_files::TRANSCRIPT, lineEnd + std::exchange(sb, {}));
    }
}

void PersistentDataController::DoSaveGameAndStoryState(std::string_view chapterName, std::string_view nodeName,
                                                       int stepNumber, bool fullSave, bool enqueueOperation) {
    // Done before the checks, so any call drops a position still waiting for its sentence, even a
    // call that then saves nothing.
    positionOfNextSentence.reset();
    if (!IsStoryScript(chapterName) || session == Session::DISCARDED) {
        return;
    }
    // Gathered before the test below, because the test asks the folder for uncommitted files.
    // DoSaveGame gathers again, and by then the sentence buffer is empty.
    GatherFiles();
    const bool hasMoved =
        nodeName != PlayerPrefsUtils::RetrieveNode() || stepNumber != PlayerPrefsUtils::RetrieveCurrentStep();
    // An enqueued, partial save at the node and step already stored, with nothing uncommitted, is
    // skipped. Any one difference is enough to save.
    if (hasMoved || !Folder().Uncommitted().empty() || fullSave || !enqueueOperation) {
        PlayerPrefsUtils::StoreNode(nodeName);
        PlayerPrefsUtils::StoreCurrentStep(stepNumber);
        DoSaveGame(fullSave, enqueueOperation);
    }
}

// Delays the save until SaveSentence has buffered the next sentence, so that the position and that
// sentence reach the same save point. A second call before then replaces the first. The names are
// copied, as the views may not live that long.
void PersistentDataController::SaveWithNextSentence(std::string_view chapterName, std::string_view nodeName,
                                                    int stepNumber) {
    positionOfNextSentence = {std::string(chapterName), std::string(nodeName), stepNumber};
}

void PersistentDataController::SaveSentence(const Sentence& sentence) {
    SaveSentence(FormatSentence(sentence));
}

void PersistentDataController::SaveSentence(std::string_view line) {
    if (session == Session::DISCARDED) {
        return;
    }
    // The transcript has one sentence to a line, so line breaks inside the text must go before the
    // newline is added.
    sb += OnOneLine(line) + "\n";
    // A copy, because DoSaveGameAndStoryState resets the member first thing, while the views
    // passed to it must stay valid.
    if (const std::optional<Position> position = positionOfNextSentence) {
        DoSaveGameAndStoryState(position->chapter, position->node, position->step, false, true);
    }
}

// The list gets its entry even in a discarded session, where SaveSentence itself keeps nothing.
void PersistentDataController::SaveSentenceWithList(std::string_view line, std::vector<Sentence>& sentences) {
    SaveSentence(line);
    sentences.push_back({std::string(line), Sentence::K_CHARACTER_SENTENCE, "NOTIFICATION"});
}

void PersistentDataController::StoreChapter(std::string_view scriptName) {
    if (IsStoryScript(scriptName)) {
        PlayerPrefsUtils::StoreChapter(scriptName);
    }
}

// An empty node name is ignored and leaves the last stored node in place.
void PersistentDataController::StoreNode(std::string_view scriptName, std::string_view nodeName) {
    if (IsStoryScript(scriptName) && !nodeName.empty()) {
        PlayerPrefsUtils::StoreNode(nodeName);
    }
}

void PersistentDataController::StoreStep(std::string_view scriptName, int step) {
    if (IsStoryScript(scriptName)) {
        PlayerPrefsUtils::StoreCurrentStep(step);
    }
}

void PersistentDataController::ResetStep() {
    PlayerPrefsUtils::StoreCurrentStep(0);
}

void PersistentDataController::GENERAL_StoreItemSeen(int itemId) {
    PlayerPrefsUtils::StoreItemSeen(itemId);
}

// Outside GatherFiles each write is a save point of its own.
void PersistentDataController::WriteFile(const std::string& name, std::string text) {
    Folder().Replace(name, std::move(text));
    if (!isGathering) {
        PersistenceWrapper::instance->CommitSavePoint();
    }
}

void PersistentDataController::SaveStoryVariablesInPersistentData(const VariableMap& variables) {
    WriteFile(save_files::VARIABLES, FormatVariables(variables));
}

void PersistentDataController::SaveGlobalVariablesInPersistentData(const VariableMap& variables) {
    WriteFile(save_files::GLOBALS, FormatVariables(variables));
}

// Needs a living RandomizationController; GatherFiles checks for one before it calls this.
void PersistentDataController::SaveNaturalArrays() {
    WriteFile(save_files::RANDOMIZATION, RandomizationController::instance->Serialize());
}

void PersistentDataController::DeleteGlobalData() {
    Folder().Remove(save_files::GLOBALS);
    PersistenceWrapper::instance->CommitSavePoint();
}

VariableMap PersistentDataController::LoadStoryVariablesFromPersistentData() {
    return LoadVariables(save_files::VARIABLES);
}

VariableMap PersistentDataController::LoadGlobalVariablesFromPersistentData() {
    return LoadVariables(save_files::GLOBALS);
}

void PersistentDataController::LoadNaturalArrays() {
    if (!RandomizationController::instance) {
        return;
    }
    RandomizationController& arrays = *RandomizationController::instance;
    // A missing file is loaded as empty text. When lines are damaged, the whole file is moved away
    // first, and then the arrays as loaded are written in its place.
    if (const int damagedLines = arrays.Load(ReadOrSetAside(save_files::RANDOMIZATION).value_or(""));
        damagedLines > 0) {
        KeepDamagedCopy(save_files::RANDOMIZATION, damagedLines);
        Folder().Replace(save_files::RANDOMIZATION, arrays.Serialize());
    }
}

// Gives nothing when there is no readable transcript, but an empty list when the file is there and
// empty.
std::optional<std::vector<Sentence>> PersistentDataController::LoadScriptFromPersistentData() {
    const std::optional<std::string> text = ReadOrSetAside(save_files::TRANSCRIPT);
    // Set before the early return, so that it is also cleared when there is no text.
    // CommitSentencesToScriptPersistentFile uses it at the next append.
    endsInsideLine = text && !text->empty() && !text->ends_with('\n');
    if (!text) {
        return std::nullopt;
    }
    ParsedFile<Sentence> file = ParseTranscript(*text);
    if (file.damagedLines > 0) {
        // The transcript is only ever appended to, so its damaged lines stay in it as they are.
        Log::Error("Could not read {} of the lines in {}", file.damagedLines, save_files::TRANSCRIPT);
        SaveNotices::ReportLoss(SaveNotices::PART_LOST);
    }
    // The move is needed: a member of a local is not moved from by a plain return, and the whole
    // transcript would be copied.
    return std::move(file.entries);
}

} // namespace veyla::story
