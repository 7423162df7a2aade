// What PersistentDataController writes and reads while the story plays.
#include "story/saves/persistent_data_controller.h"

#include "engine/core/log.h"
#include "framework/constants.h"
#include "story/relation/randomization_controller.h"
#include "story/saves/files/save_file_names.h"
#include "story/saves/files/text_formats.h"
#include "story/saves/persistence_wrapper.h"
#include "story/saves/player_prefs_utils.h"

namespace veyla::story {

namespace {

SaveFolder& Folder() {
    return PersistenceWrapper::instance->Folder();
}

/// A file that is there but cannot be read is moved away, or the next save would replace it.
std::optional<std::string> ReadOrSetAside(const std::string& name) {
    std::optional<std::string> text = Folder().Read(name);
    if (!text && Folder().Size(name)) {
        Folder().SetAside(name);
    }
    return text;
}

template <typename Entry>
std::vector<Entry> KeepSoundLines(const std::string& name, ParsedFile<Entry> file) {
    if (file.damagedLines > 0) {
        Log::Error("Could not read {} of the lines in {}", file.damagedLines, name);
    }
    return std::move(file.entries);
}

VariableMap LoadVariables(const std::string& name) {
    VariableMap variables;
    for (NamedValue& entry : KeepSoundLines(name, ParseVariables(ReadOrSetAside(name).value_or("")))) {
        variables[entry.first] = std::move(entry.second);
    }
    return variables;
}

} // namespace

bool PersistentDataController::IsStoryScript(std::string_view scriptName) {
    return scriptName != Constants::COMEBACK_SCRIPT_NAME && scriptName != Constants::DEAD_SCRIPT_NAME;
}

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

void PersistentDataController::CommitSentencesToScriptPersistentFile() {
    if (!sb.empty()) {
        const char* lineEnd = std::exchange(endsInsideLine, false) ? "\n" : "";
        Folder().Append(save_files::TRANSCRIPT, lineEnd + std::exchange(sb, {}));
    }
}

void PersistentDataController::DoSaveGameAndStoryState(std::string_view chapterName, std::string_view nodeName,
                                                       int stepNumber, bool fullSave, bool enqueueOperation) {
    positionOfNextSentence.reset();
    if (!IsStoryScript(chapterName) || session == Session::DISCARDED) {
        return;
    }
    GatherFiles();
    const bool hasMoved =
        nodeName != PlayerPrefsUtils::RetrieveNode() || stepNumber != PlayerPrefsUtils::RetrieveCurrentStep();
    if (hasMoved || !Folder().Uncommitted().empty() || fullSave || !enqueueOperation) {
        PlayerPrefsUtils::StoreNode(nodeName);
        PlayerPrefsUtils::StoreCurrentStep(stepNumber);
        DoSaveGame(fullSave, enqueueOperation);
    }
}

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
    sb += OnOneLine(line) + "\n";
    if (const std::optional<Position> position = positionOfNextSentence) {
        DoSaveGameAndStoryState(position->chapter, position->node, position->step, false, true);
    }
}

void PersistentDataController::SaveSentenceWithList(std::string_view line, std::vector<Sentence>& sentences) {
    SaveSentence(line);
    sentences.push_back({std::string(line), Sentence::K_CHARACTER_SENTENCE, "NOTIFICATION"});
}

void PersistentDataController::StoreChapter(std::string_view scriptName) {
    if (IsStoryScript(scriptName)) {
        PlayerPrefsUtils::StoreChapter(scriptName);
    }
}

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
    if (RandomizationController::instance) {
        RandomizationController::instance->Load(ReadOrSetAside(save_files::RANDOMIZATION).value_or(""));
    }
}

std::optional<std::vector<Sentence>> PersistentDataController::LoadScriptFromPersistentData() {
    const std::optional<std::string> text = ReadOrSetAside(save_files::TRANSCRIPT);
    endsInsideLine = text && !text->empty() && !text->ends_with('\n');
    if (!text) {
        return std::nullopt;
    }
    return KeepSoundLines(save_files::TRANSCRIPT, ParseTranscript(*text));
}

} // namespace veyla::story
