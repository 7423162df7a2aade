#pragma once

#include "story/saves/backends/connected_storage.h"
#include "story/saves/backends/persistence_platform.h"
#include "story/saves/platform_link.h"

#include <memory>

namespace veyla::story {

/// Keeps the saved game in the signed-in user's connected storage, one blob of ASCII JSON for each file. The save
/// folder is only a cache of it.
class XboxPersistence : public IPersistencePlatform, public Tracked {
public:
    static constexpr const char* CONTAINER_NAME = "SaveGame_00";
    static constexpr std::size_t BUFFER_SIZE = 1048576;
    /// What the name of a blob that could not be decoded is kept under.
    static constexpr const char* SET_ASIDE_SUFFIX = ".damaged";

    XboxPersistence(SaveFolder& folder, std::shared_ptr<IConnectedStorage> storage);

    void PersistSaveGame(const SaveData& saveData, const SaveData& saveFiles, OnSaveDataCallback callback) override;
    /// Offline it does not answer: the splash screen asks again when the platform comes online.
    void RetrieveSavedData(OnRecordCallback callback) override;
    void RetrieveFilesData(const std::vector<std::string>& filenames, OnRecordCallback callback) override;
    bool UseEncryption() const override { return false; }
    void ResetStorage() override { storage->Close(); }
    /// Of the baselines that were read for want of a record.
    void KeepAside(const std::string& name) override;
    bool CommitSavePoint(const SaveData&) override { return !folder.Commit(); }
    bool StoresInSaveFolder() const override { return false; }

private:
    using Blobs = IConnectedStorage::Blobs;

    struct Retrieval {
        std::vector<std::string> names;
        /// Whatever the cache holds may be another user's or another day's, and goes.
        bool replacesCache = false;
        OnRecordCallback callback;
    };

    void Submit(Blobs blobs, const OnSaveDataCallback& callback);
    void RetrieveFiles(const Retrieval& retrieval);
    void ReadFiles(const Retrieval& retrieval);
    /// Adds the baselines from that chapter's on to what was read, and then restores it all.
    void ReadBaselines(const Retrieval& retrieval, Blobs blobs, int chapter);
    /// Decodes every blob and only then touches the cache.
    std::optional<SaveData> Restore(const Retrieval& retrieval, const Blobs& blobs);
    void KeepAside(const Blobs& damaged);

    SaveFolder& folder;
    std::shared_ptr<IConnectedStorage> storage;
    /// The baselines as the storage held them when they were read for want of a record.
    Blobs baselinesWithoutRecord;
};

} // namespace veyla::story
