#pragma once

#include "engine/core/component.h"
#include "story/saves/backends/connected_storage.h"
#include "story/saves/backends/persistence_platform.h"
#include "story/saves/platform_link.h"

#include <memory>

namespace veyla::story {

struct PersistenceSettings {
    Platform platform = Platform::ANDROID;
    /// The save folder, except on Xbox, where that is the folder "cache" inside it.
    std::string dataFolder;
    FileSystem* disk = &FileSystem::Disk();
    /// For Xbox. Without one, a folder inside the data folder stands in.
    std::shared_ptr<IConnectedStorage> connectedStorage;
};

/// Holds the preference record and the save folder for the whole run, and moves them to and from the platform's
/// back-end. Until a retrieval has succeeded there is no record: reads find nothing, and nothing is stored or saved.
class PersistenceWrapper : public Singleton<PersistenceWrapper> {
public:
    using OnRetrieveSavedDataCallback = Callback<bool>;

    static constexpr float HAND_OVER_DELAY_SECONDS = 10.0f;

    explicit PersistenceWrapper(PersistenceSettings settings) : settings(std::move(settings)) {}

    /// Fetches the record and applies its language, text speed and trophies before answering.
    void RetrieveSavedData(OnRetrieveSavedDataCallback callback = {});
    /// Brings that chapter's baseline pair into the save folder. The record is fetched again, so hand over first.
    void RetrieveChapterBaselineFiles(int chapterNumber, OnRetrieveSavedDataCallback callback);
    bool IsDataLoaded() const { return isDataLoaded; }
    bool WasRetrievalRequested() const { return wasRetrievalRequested; }

    /// Hands the record and the files to the back-end: now, or with `enqueueOperation` after the delay. Every request
    /// cancels one that is waiting. Neither a cancelled request nor one made without a record is answered.
    void PersistSaveGame(bool fullSave, bool enqueueOperation, OnSaveDataCallback callback = {});
    /// A full hand-over on Android; nothing elsewhere.
    void SaveToNewCloudSlot();
    /// Makes the folder's edits and the record one save point on this device, without a hand-over.
    bool CommitSavePoint();
    /// Leaves nothing waiting, for when the process may end at any moment.
    void Flush();
    /// The files record of a hand-over. A missing file is an empty text; a missing baseline is left out.
    SaveData GetFilesToSave(bool fullSave) const;
    void ResetStorage() { current->ResetStorage(); }

    bool HasKey(std::string_view key) const { return saveData && saveData->HasKey(key, encryptData); }
    std::optional<std::string> GetString(std::string_view key) const;
    void SetString(std::string_view key, std::string_view value);

    /// Runs `change` on the record and the folder and commits it. If that fails, all is as it was before.
    bool CommitOrUndo(const std::function<void()>& change);

    SaveFolder& Folder() { return *folder; }
    /// Moves a file of the story out of the way, in the save folder and in the platform's storage. Gives its new path
    /// in the folder, or nothing when it could not be moved there.
    std::optional<std::string> SetAside(const std::string& name);
    const std::string& PersistenceFilesPath() const { return folder->Path(); }

private:
    void OnCreate() override;

    std::unique_ptr<IPersistencePlatform> MakeBackEnd(const std::string& cacheFolder);
    static std::vector<std::string> NamesToSave(bool fullSave);
    SaveData MissingFiles(bool fullSave) const;
    /// A text that changes whenever something does that only a full hand-over carries.
    std::string DescribeTheRest() const;
    void PerformSave(bool fullSave, const OnSaveDataCallback& callback);
    Routine PerformSaveLater(bool fullSave, OnSaveDataCallback callback);
    OnRecordCallback AnswerTo(OnRetrieveSavedDataCallback callback);
    bool OnRetrievedSavedData(const std::optional<SaveData>& record);
    /// Moves a folder, a pipe or an unreadable entry out of the place of a save file, which a save would fail to
    /// replace.
    void SetAsideWhatIsNoFile();

    PersistenceSettings settings;
    std::optional<SaveFolder> folder;
    std::unique_ptr<IPersistencePlatform> current;
    std::optional<SaveData> saveData;
    bool encryptData = false;
    bool isDataLoaded = false;
    bool wasRetrievalRequested = false;
    std::string restHandedOver;
    RoutineHandle queuedSavingOperation;
};

} // namespace veyla::story
