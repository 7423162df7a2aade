#pragma once

#include "engine/core/callback.h"
#include "story/saves/save_data.h"

#include <optional>
#include <string>
#include <vector>

namespace veyla::story {

/// Success, and a message that says what went wrong.
using OnSaveDataCallback = Callback<bool, const std::string&>;
/// The stored preference record, empty when none was ever stored; nothing on failure.
using OnRecordCallback = Callback<const std::optional<SaveData>&>;

/// A platform's place for the saved game. It may answer inside the call or later.
class IPersistencePlatform {
public:
    virtual ~IPersistencePlatform() = default;

    /// Stores the preference record and every file of the files record, all or nothing.
    virtual void PersistSaveGame(const SaveData& saveData, const SaveData& saveFiles, OnSaveDataCallback callback) = 0;
    /// Delivers the record and makes the save folder hold the files that go with it. A failure changes nothing.
    virtual void RetrieveSavedData(OnRecordCallback callback) = 0;
    /// Delivers the record again and brings the named files, as far as they exist, into the save folder.
    virtual void RetrieveFilesData(const std::vector<std::string>& filenames, OnRecordCallback callback) = 0;
    /// Whether the preference record is scrambled.
    virtual bool UseEncryption() const = 0;
    /// Forgets any open storage.
    virtual void ResetStorage() {}
    /// For a file that was just set aside in the save folder: where the folder is only a copy of the storage, the
    /// storage keeps the file aside too, so that no later save writes it over there.
    virtual void KeepAside(const std::string& /*name*/) {}

    /// Commits the save folder's edits; where the folder also holds the record, together with it.
    virtual bool CommitSavePoint(const SaveData& saveData) = 0;
    /// Whether the save folder is itself the storage, so that a hand-over need not carry the files that are in it.
    virtual bool StoresInSaveFolder() const = 0;
};

} // namespace veyla::story
