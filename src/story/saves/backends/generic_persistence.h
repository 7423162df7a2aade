#pragma once

#include "story/saves/backends/persistence_platform.h"
#include "story/saves/files/save_folder.h"
#include "story/saves/platform_link.h"

namespace veyla::story {

/// Keeps everything in the save folder, the preference record as master_save.txt.
class GenericPersistence : public IPersistencePlatform {
public:
    /// `oldFolder` is where earlier versions saved. Every text file in it is taken or deleted.
    GenericPersistence(SaveFolder& folder, FileSystem& disk, std::string oldFolder);

    void PersistSaveGame(const SaveData& saveData, const SaveData& saveFiles, OnSaveDataCallback callback) override;
    void RetrieveSavedData(OnRecordCallback callback) override;
    void RetrieveFilesData(const std::vector<std::string>& filenames, OnRecordCallback callback) override;
    bool UseEncryption() const override { return true; }
    bool CommitSavePoint(const SaveData& saveData) override { return !Commit(saveData); }
    bool StoresInSaveFolder() const override { return true; }

private:
    std::error_code Commit(const SaveData& saveData);
    void DeprecateOldTempFolder();
    /// Nothing when a damaged record could not be set aside, for then no save may be written over it.
    std::optional<SaveData> ReadRecord();

    SaveFolder& folder;
    FileSystem& disk;
    std::string oldFolder;
};

/// The generic back-end, and a log-out when the connection is lost.
class AndroidPersistence : public GenericPersistence, public Tracked {
public:
    AndroidPersistence(SaveFolder& folder, FileSystem& disk, std::string oldFolder);

    /// RetrieveFilesData, but only for a user who is online and logged in.
    void RetrieveFiles(const std::vector<std::string>& filenames, OnRecordCallback callback);

private:
    void OnInternetConnectionStatusEvent(const InternetConnectionStatusEvent& event);
};

} // namespace veyla::story
