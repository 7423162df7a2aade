/*
 * Stores the record and the story's files as JSON blobs in one container of the user's connected
 * storage, with the save folder as a local cache. A save commits the folder, then opens the
 * container and submits all blobs at once. A retrieval opens it, reads the blobs, adds the
 * chapters' baselines if the record is lost, and ends in Restore, which decodes the blobs and
 * fills the cache. Each step starts in the answer to the one before, so the request's data travels
 * in the callbacks. Blobs that cannot be decoded are copied to other names before a later save can
 * replace them.
 */
#include "story/saves/backends/xbox_persistence.h"

#include "engine/core/log.h"
#include "engine/resources/json.h"
#include "framework/utilities/analytics_controller.h"
#include "story/saves/files/save_file_names.h"
#include "story/saves/save_notices.h"

namespace veyla::story {

namespace {

constexpr std::string_view RECORD_FIELD = "saveStrings";
// Indexed by the number of the online state, so the order must follow that enum. A state beyond
// these three would make at() throw.
constexpr std::array ONLINE_STATE_NAMES{"Unknown", "Offline", "Online"};

std::string Serialize(const Json& value) {
    return value.Write({.ascii = true});
}

std::string SerializeSaveData(const SaveData& record) {
    Json strings = Json::Object();
    for (const auto& [key, value] : record.saveStrings) {
        strings.Set(key, value);
    }
    return Serialize(Json().Set(RECORD_FIELD, std::move(strings)));
}

void ReportUndecodable(std::string_view kind, const std::string& name, const std::string& problem) {
    const std::string message = fmt::format("Error deserializing saved {}: {}: {}", kind, name, problem);
    Log::Error("{}", message);
    AnalyticsController::ReportError(message, "");
}

// The same test as in DeserializeSaveData, but silent, because Restore decodes the record later
// and reports the damage then.
bool IsRecord(const std::string& bytes) {
    std::string problem;
    return Json::Parse(bytes, &problem).value_or(Json())[RECORD_FIELD].IsObject();
}

std::optional<SaveData> DeserializeSaveData(const std::string& bytes) {
    std::string problem = "not a record";
    const Json value = Json::Parse(bytes, &problem).value_or(Json());
    if (!value[RECORD_FIELD].IsObject()) {
        ReportUndecodable("game", save_files::RECORD, problem);
        return std::nullopt;
    }
    SaveData record;
    for (const auto& [key, text] : value[RECORD_FIELD].Members()) {
        record.saveStrings[key] = text.String();
    }
    return record;
}

std::optional<std::string> DeserializeString(const std::string& name, const std::string& bytes) {
    std::string problem = "not a text";
    const Json value = Json::Parse(bytes, &problem).value_or(Json());
    if (!value.IsString()) {
        ReportUndecodable("string", name, problem);
        return std::nullopt;
    }
    return value.String();
}

} // namespace

XboxPersistence::XboxPersistence(SaveFolder& folder, std::shared_ptr<IConnectedStorage> storage)
    : folder(folder), storage(std::move(storage)) {}

void XboxPersistence::PersistSaveGame(const SaveData& saveData, const SaveData& saveFiles,
                                      OnSaveDataCallback callback) {
    // This comes before the online check, so that the folder's edits are committed for an offline
    // user too, although the callback then reports a failure.
    CommitSavePoint(saveData);
    if (!CheckOnline(PlatformError::ErrorPersistingDataNotOnline)) {
        const char* state = ONLINE_STATE_NAMES.at(static_cast<std::size_t>(SavePlatformPort::Get().GetOnlineState()));
        return callback(false, fmt::format("User is not online. GetOnlineState: {}", state));
    }
    if (!SavePlatformPort::Get().CheckUserLoggedIn()) {
        return callback(false, "User is not logged in");
    }

    Blobs blobs{{save_files::RECORD, SerializeSaveData(saveData)}};
    for (const auto& [name, text] : saveFiles.saveStrings) {
        blobs[name] = Serialize(text);
    }
    // Read cuts a blob to BUFFER_SIZE, and a cut JSON text no longer parses. The size is taken
    // after serialization, which adds at least two quotes: a text of exactly BUFFER_SIZE bytes is
    // already too big. One such blob refuses the whole save before anything is submitted.
    for (const auto& [name, bytes] : blobs) {
        if (bytes.size() > BUFFER_SIZE) {
            const std::string message = fmt::format("Error at SaveGame: {} is too big to be read back", name);
            Log::Error("{}", message);
            return callback(false, message);
        }
    }
    Submit(std::move(blobs), callback);
}

void XboxPersistence::RetrieveSavedData(OnRecordCallback callback) {
    if (CheckOnline(PlatformError::ErrorRetrievingDataNotOnline)) {
        const auto& names = save_files::EXCLUDING_BASELINES;
        RetrieveFiles({.names = {names.begin(), names.end()}, .replacesCache = true, .callback = std::move(callback)});
    }
}

void XboxPersistence::RetrieveFilesData(const std::vector<std::string>& filenames, OnRecordCallback callback) {
    if (!CheckOnline(PlatformError::ErrorRetrievingDataNotOnline)) {
        return callback(std::nullopt);
    }
    RetrieveFiles({.names = filenames, .callback = std::move(callback)});
}

void XboxPersistence::Submit(Blobs blobs, const OnSaveDataCallback& callback) {
    const auto onSubmitted = [callback](bool success) {
        callback(success, fmt::format("OnSaveSubmitDone Success:{}", success ? "True" : "False"));
    };
    const auto onOpened = [this, blobs = std::move(blobs), callback, onSubmitted](bool success) {
        if (success) {
            storage->Submit(blobs, {this, onSubmitted});
        } else {
            callback(false, "WriteConnectedStorageCallback wasn't success");
        }
    };
    // Opened anew for each save, since the current user may have changed. The answer may come
    // after this method has returned, so the callback owns the blobs.
    storage->Open(SavePlatformPort::Get().CurrentUserId(), CONTAINER_NAME, {this, onOpened});
}

void XboxPersistence::RetrieveFiles(const Retrieval& retrieval) {
    if (!SavePlatformPort::Get().CheckUserLoggedIn()) {
        return retrieval.callback(std::nullopt);
    }
    const auto onOpened = [this, retrieval](bool success) {
        if (success) {
            ReadFiles(retrieval);
        } else {
            retrieval.callback(std::nullopt);
        }
    };
    storage->Open(SavePlatformPort::Get().CurrentUserId(), CONTAINER_NAME, {this, onOpened});
}

void XboxPersistence::ReadFiles(const Retrieval& retrieval) {
    std::vector<std::string> names = retrieval.names;
    names.emplace_back(save_files::RECORD);
    const auto onRead = [this, retrieval](const std::optional<Blobs>& blobs) {
        if (!blobs) {
            return retrieval.callback(std::nullopt);
        }
        // Without a record, the story can go on only from a baseline, which the cache must then hold too.
        const auto record = blobs->find(save_files::RECORD);
        const bool isRecordLost = record == blobs->end() || !IsRecord(record->second);
        const auto transcript = blobs->find(save_files::TRANSCRIPT);
        // An empty text is stored as two quotes, which is 2 bytes, so only a transcript of 3 bytes
        // or more has any content.
        const bool hasStory = transcript != blobs->end() && transcript->second.size() > 2;
        if (retrieval.replacesCache && isRecordLost && hasStory) {
            ReadBaselines(retrieval, *blobs, 1);
        } else {
            retrieval.callback(Restore(retrieval, *blobs));
        }
    };
    storage->Read(std::move(names), BUFFER_SIZE, {this, onRead});
}

// Calls itself with the next chapter until one has neither file, so the chapters are expected
// without gaps. With baselines for chapters 1 and 2, the third read finds nothing, and Restore
// gets up to four more blobs. A read that fails also ends the search, and what was gathered so far
// is restored.
void XboxPersistence::ReadBaselines(const Retrieval& retrieval, Blobs blobs, int chapter) {
    // One chapter at a time, so that no more than two buffers are asked for at once.
    std::vector<std::string> names{save_files::BaselineVariables(chapter), save_files::BaselineTranscript(chapter)};
    const auto onRead = [this, retrieval, blobs = std::move(blobs),
                         chapter](const std::optional<Blobs>& found) mutable {
        if (!found || found->empty()) {
            return retrieval.callback(Restore(retrieval, blobs));
        }
        blobs.insert(found->begin(), found->end());
        ReadBaselines(retrieval, std::move(blobs), chapter + 1);
    };
    storage->Read(std::move(names), BUFFER_SIZE, {this, onRead});
}

// Always gives a record, which is empty when the stored one is absent or damaged. The record is
// only returned, while the other texts go into the save folder. An empty blob counts as one that
// was never stored.
std::optional<SaveData> XboxPersistence::Restore(const Retrieval& retrieval, const Blobs& blobs) {
    SaveData record;
    SaveData files;
    // A blob that cannot be decoded is lost alone, and kept in the storage under another name.
    Blobs aside;
    for (const auto& [name, bytes] : blobs) {
        if (bytes.empty()) {
            continue;
        }
        if (name == save_files::RECORD) {
            if (std::optional<SaveData> decoded = DeserializeSaveData(bytes)) {
                record = std::move(*decoded);
            } else {
                aside[name] = bytes;
            }
        } else if (std::optional<std::string> text = DeserializeString(name, bytes)) {
            files.saveStrings[name] = std::move(*text);
        } else {
            aside[name] = bytes;
        }
    }
    baselinesWithoutRecord.clear();
    // Only a record that cannot be decoded leads here. A missing or empty one is not in `aside`,
    // and then nothing more is copied.
    if (aside.contains(save_files::RECORD)) {
        // Without the record the story starts again from what is left, and what it had must not be written over.
        for (const char* name : {save_files::VARIABLES, save_files::TRANSCRIPT, save_files::RANDOMIZATION}) {
            if (const auto found = blobs.find(name); found != blobs.end() && !found->second.empty()) {
                aside.try_emplace(name, found->second);
            }
        }
        // The chapters' ends of a new story would write over those that it does not go on from.
        for (const auto& [name, bytes] : blobs) {
            // Only remembered for now. A baseline is copied in the storage when KeepAside is
            // called with its name.
            if (save_files::IsBaseline(name) && !bytes.empty()) {
                baselinesWithoutRecord[name] = bytes;
            }
        }
    }
    if (!aside.empty()) {
        KeepAside(aside);
        SaveNotices::ReportLoss(SaveNotices::PART_LOST);
    }

    // The clearing must come before the replacing, or it would remove what was just restored.
    // Without replacesCache, files that were not asked for stay as they are.
    for (const std::string& name : folder.List()) {
        if (retrieval.replacesCache && name.ends_with(".txt")) {
            folder.Remove(name);
        }
    }
    for (auto& [name, text] : files.saveStrings) {
        folder.Replace(name, std::move(text));
    }
    // Should the cache be full, the folder still reads as restored, and the next save writes it.
    folder.Commit();
    return record;
}

// Does nothing for names that the last Restore did not remember. The entry is erased after its
// copy is submitted, so a second call for the same name cannot put newer contents in its place.
void XboxPersistence::KeepAside(const std::string& name) {
    if (const auto found = baselinesWithoutRecord.find(name); found != baselinesWithoutRecord.end()) {
        KeepAside(Blobs{*found});
        baselinesWithoutRecord.erase(found);
    }
}

// Goes to the container that was opened last, and leaves the blobs under their own names
// untouched. A failure is only logged, so it does not hold up the retrieval.
void XboxPersistence::KeepAside(const Blobs& damaged) {
    Blobs copies;
    for (const auto& [name, bytes] : damaged) {
        copies[name + SET_ASIDE_SUFFIX] = bytes;
    }
    const auto onSubmitted = [](bool success) {
        if (!success) {
            Log::Error("Could not keep the damaged blobs aside in the connected storage");
        }
    };
    storage->Submit(std::move(copies), {this, onSubmitted});
}

} // namespace veyla::story
