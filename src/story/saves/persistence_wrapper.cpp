/*
 * Keeps the preference record in memory beside the save folder and moves both to and from a
 * back-end chosen by platform. RetrieveSavedData drops the record, and only a successful answer
 * puts one back; until then saves and commits return at once. CommitSavePoint makes a save point
 * on this device, while PersistSaveGame hands over record and files, at once or after a delay,
 * with at most one request waiting. For a back-end that stores elsewhere, a partial hand-over
 * grows to a full one when the files it would leave out have changed.
 */
#include "story/saves/persistence_wrapper.h"

#include "engine/core/log.h"
#include "engine/resources/preferences.h"
#include "framework/language/localization_controller.h"
#include "framework/utilities/analytics_controller.h"
#include "framework/utilities/utils.h"
#include "story/ports.h"
#include "story/saves/backends/generic_persistence.h"
#include "story/saves/backends/xbox_persistence.h"
#include "story/saves/files/save_file_names.h"
#include "story/saves/persistent_data_controller.h"
#include "story/saves/player_prefs_utils.h"
#include "story/saves/save_notices.h"

namespace veyla::story {

void PersistenceWrapper::OnCreate() {
    GetObject().KeepAcrossScenes();
    // Must come before the folder is opened, or it would wipe the loss reported just below.
    SaveNotices::Clear();
    // Private to the game, because the local back-ends take every text file out of it.
    const std::string cacheFolder = settings.dataFolder + "/cache";
    folder.emplace(*settings.disk, settings.platform == Platform::XBOX ? cacheFolder : settings.dataFolder);
    if (folder->HasLostASavePoint()) {
        SaveNotices::ReportLoss(SaveNotices::PART_LOST);
    }
    // Needs `folder` in place, since MakeBackEnd dereferences it. The back-end's answer on
    // encryption then holds for HasKey, GetString and SetString alike.
    current = MakeBackEnd(cacheFolder);
    encryptData = current->UseEncryption();
}

std::unique_ptr<IPersistencePlatform> PersistenceWrapper::MakeBackEnd(const std::string& cacheFolder) {
    FileSystem& disk = *settings.disk;
    switch (settings.platform) {
    case Platform::XBOX:
        if (!settings.connectedStorage) {
            settings.connectedStorage = std::make_shared<FolderConnectedStorage>(disk, settings.dataFolder + "/users");
        }
        return std::make_unique<XboxPersistence>(*folder, settings.connectedStorage);
    case Platform::ANDROID:
        return std::make_unique<AndroidPersistence>(*folder, disk, cacheFolder);
    default:
        return std::make_unique<GenericPersistence>(*folder, disk, cacheFolder);
    }
}

void PersistenceWrapper::RetrieveSavedData(OnRetrieveSavedDataCallback callback) {
    wasRetrievalRequested = true;
    isDataLoaded = false;
    // The user may have changed, and the last one's record must not be saved into the new one's storage.
    queuedSavingOperation.Stop();
    saveData.reset();
    // DescribeTheRest has two line breaks even when its parts are empty, so it never equals this
    // empty text, and the next hand-over to a back-end outside the save folder is a full one.
    restHandedOver.clear();
    SavePlatformPort::Get().PerformAsync(
        {this, [this, answer = AnswerTo(std::move(callback))] { current->RetrieveSavedData(answer); }});
}

void PersistenceWrapper::RetrieveChapterBaselineFiles(int chapterNumber, OnRetrieveSavedDataCallback callback) {
    const std::vector names{save_files::BaselineVariables(chapterNumber),
                            save_files::BaselineTranscript(chapterNumber)};
    // Unlike RetrieveSavedData, this leaves the present record and `isDataLoaded` alone until the
    // answer comes, and a failure leaves them as they are.
    current->RetrieveFilesData(names, AnswerTo(std::move(callback)));
}

OnRecordCallback PersistenceWrapper::AnswerTo(OnRetrieveSavedDataCallback callback) {
    return {this, [this, callback = std::move(callback)](const std::optional<SaveData>& record) {
                callback(OnRetrievedSavedData(record));
            }};
}

bool PersistenceWrapper::OnRetrievedSavedData(const std::optional<SaveData>& record) {
    // After RetrieveSavedData there is no record at this point, so a failed retrieval cannot be
    // followed by a save of empty preferences over the stored ones.
    if (!record) {
        Log::Warning("The saved game could not be retrieved");
        AnalyticsController::ReportError("Error on OnRetrievedSavedData", "");
        return false;
    }
    saveData = record;
    SetAsideWhatIsNoFile();
    PersistentDataController::RebuildLostPosition();
    Log::Info("OnRetrievedSavedData: chapterName: {}, nodeName: {}, totalAway: {}, totalStayed: {}",
              PlayerPrefsUtils::RetrieveChapter(), PlayerPrefsUtils::RetrieveNode(),
              Utils::TotalSecondsToFormattedTime(PlayerPrefsUtils::RetrieveTotalTimeAway()),
              Utils::TotalSecondsToFormattedTime(PlayerPrefsUtils::RetrieveTotalTimeStayed()));

    if (LocalizationController::instance) {
        LocalizationController::instance->ApplyLanguage(PlayerPrefsUtils::RetrieveLanguage());
    }
    SettingsPort::Get().SetCurrentTextSpeed(PlayerPrefsUtils::RetrieveTextSpeed());
    TrophiesPort::Get().RefreshTrophyDataFromPlayerPrefs();
    // Set last, so that IsDataLoaded turns true only when language, text speed and trophies have
    // been applied.
    isDataLoaded = true;
    return true;
}

void PersistenceWrapper::SetAsideWhatIsNoFile() {
    std::vector<std::string> names{save_files::EXCLUDING_BASELINES.begin(), save_files::EXCLUDING_BASELINES.end()};
    // One more than there are: the next chapter's end writes it.
    for (int chapter = 1; chapter <= PlayerPrefsUtils::RetrieveSaveFileCount() + 1; ++chapter) {
        names.push_back(save_files::BaselineVariables(chapter));
        names.push_back(save_files::BaselineTranscript(chapter));
    }
    for (const std::string& name : names) {
        if (folder->Exists(name) && !folder->Size(name)) {
            const std::optional<std::string> kept = folder->SetAside(name);
            Log::Error("{} is no file that can be read; {}", name, kept ? "it is kept as " + *kept : "it stays");
            SaveNotices::ReportLoss(SaveNotices::PART_LOST);
        }
    }
}

void PersistenceWrapper::PersistSaveGame(bool fullSave, bool enqueueOperation, OnSaveDataCallback callback) {
    if (!saveData) {
        return;
    }
    queuedSavingOperation.Stop();
    if (enqueueOperation) {
        queuedSavingOperation = Start(PerformSaveLater(fullSave, std::move(callback)));
    } else {
        PerformSave(fullSave, callback);
    }
}

// The callback is taken by value because it must last through the wait. The files are read only
// after the delay, so the hand-over carries their state at that time.
Routine PersistenceWrapper::PerformSaveLater(bool fullSave, OnSaveDataCallback callback) {
    co_await Seconds(HAND_OVER_DELAY_SECONDS);
    PerformSave(fullSave, callback);
}

void PersistenceWrapper::PerformSave(bool fullSave, const OnSaveDataCallback& callback) {
    const bool isLocal = current->StoresInSaveFolder();
    // A partial hand-over that left out a changed file would leave the back-end with parts of two save points.
    const std::string rest = isLocal ? "" : DescribeTheRest();
    // A local back-end has the files already, so it gets just the names that are missing, with
    // empty texts. Elsewhere a changed rest, such as a save file count gone from 2 to 3, makes a
    // partial request full.
    const SaveData files = isLocal ? MissingFiles(fullSave) : GetFilesToSave(fullSave || rest != restHandedOver);

    const auto onSaveData = [this, callback, rest, isLocal](bool success, const std::string& message) {
        // The notice speaks of this device's storage; a console's hand-over fails for other reasons, offline above all.
        if (isLocal) {
            SaveNotices::SetSavingFails(!success);
        }
        if (success) {
            // This is the state described when the hand-over began, not the present one: a change
            // made meanwhile still differs and goes with the next hand-over. After a failure the
            // old text stays, so a changed rest is sent again.
            restHandedOver = rest;
        } else {
            Log::Warning("The saved game was not handed over: {}", message);
            AnalyticsController::ReportError(message, "");
        }
        callback(success, message);
        QueueEvent(CancelGooglePlayWindowEvent());
    };
    // The record is there: PersistSaveGame checked it, and RetrieveSavedData stops a waiting save
    // before it drops the record.
    current->PersistSaveGame(*saveData, files, {this, onSaveData});
    Preferences::Flush();
}

std::string PersistenceWrapper::DescribeTheRest() const {
    return fmt::format("{}\n{}\n{}", PlayerPrefsUtils::RetrieveSaveFileCount(),
                       folder->Read(save_files::GLOBALS).value_or(""),
                       folder->Read(save_files::RANDOMIZATION).value_or(""));
}

void PersistenceWrapper::SaveToNewCloudSlot() {
    if (settings.platform == Platform::ANDROID) {
        PersistSaveGame(true, false);
    }
    Preferences::Flush();
}

bool PersistenceWrapper::CommitSavePoint() {
    if (!saveData) {
        return false;
    }
    const bool isSaved = current->CommitSavePoint(*saveData);
    SaveNotices::SetSavingFails(!isSaved);
    return isSaved;
}

std::optional<std::string> PersistenceWrapper::SetAside(const std::string& name) {
    current->KeepAside(name);
    return folder->SetAside(name);
}

// Works with copies taken beforehand. Edits that were already waiting are in the copy, so a
// failure leaves them waiting instead of dropping them. Only the record and the uncommitted edits
// are restored; anything else that `change` touches stays changed.
bool PersistenceWrapper::CommitOrUndo(const std::function<void()>& change) {
    std::optional<SaveData> recordBefore = saveData;
    FileEdits editsBefore = folder->Uncommitted();
    change();
    if (CommitSavePoint()) {
        return true;
    }
    saveData = std::move(recordBefore);
    folder->RevertTo(std::move(editsBefore));
    return false;
}

// The direct hand-over takes the place of a queued one, whose callback is then not called. The
// checkpoint comes last so that it covers what the hand-over commits.
void PersistenceWrapper::Flush() {
    if (queuedSavingOperation.IsRunning() || !folder->Uncommitted().empty()) {
        PersistSaveGame(true, false);
    }
    folder->Checkpoint();
}

std::vector<std::string> PersistenceWrapper::NamesToSave(bool fullSave) {
    if (!fullSave) {
        return {save_files::VARIABLES, save_files::TRANSCRIPT};
    }
    return {save_files::EXCLUDING_BASELINES.begin(), save_files::EXCLUDING_BASELINES.end()};
}

SaveData PersistenceWrapper::GetFilesToSave(bool fullSave) const {
    SaveData files;
    for (const std::string& name : NamesToSave(fullSave)) {
        files.saveStrings[name] = folder->Read(name).value_or("");
    }
    if (!fullSave) {
        return files;
    }
    const int chapterNumber = Utils::GetNumberOnString(PlayerPrefsUtils::RetrieveChapter());
    for (const std::string& name : folder->List()) {
        // In chapter 3 the baselines numbered 1 to 3 go along and number 4 stays out.
        if (!save_files::IsBaseline(name) || Utils::GetNumberOnString(name) > chapterNumber) {
            continue;
        }
        if (std::optional<std::string> text = folder->Read(name)) {
            files.saveStrings[name] = std::move(*text);
        }
    }
    return files;
}

SaveData PersistenceWrapper::MissingFiles(bool fullSave) const {
    SaveData files;
    for (const std::string& name : NamesToSave(fullSave)) {
        if (!folder->Size(name)) {
            files.saveStrings[name] = "";
        }
    }
    return files;
}

std::optional<std::string> PersistenceWrapper::GetString(std::string_view key) const {
    return saveData ? saveData->GetString(key, encryptData) : std::nullopt;
}

void PersistenceWrapper::SetString(std::string_view key, std::string_view value) {
    if (saveData) {
        // Changes the record in memory alone; CommitSavePoint or a hand-over has to follow for it
        // to be stored.
        saveData->SetString(key, value, encryptData);
    }
}

} // namespace veyla::story
