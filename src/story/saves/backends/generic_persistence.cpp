/*
 * Keeps the preference record and the story's files in one save folder, where a single commit
 * makes them change together. A save replaces the files, packs the record with their sizes and
 * commits. A retrieval unpacks the record and compares those sizes with what is there now, to find
 * files that have shrunk; RetrieveSavedData first moves in the text files left in the old folder.
 * A damaged record is set aside, and the story then gets an empty one.
 */
#include "story/saves/backends/generic_persistence.h"

#include "engine/core/log.h"
#include "framework/utilities/analytics_controller.h"
#include "story/saves/files/packing.h"
#include "story/saves/files/save_file_names.h"
#include "story/saves/save_notices.h"

namespace veyla::story {

namespace {

constexpr std::string_view RECORD_FORMAT = "Veyla record 1";

/// What master_save.txt holds. With the sizes that the other files had at its save point, one that was cut short or
/// removed since can be told from one that never held anything.
struct RecordFile {
    SaveData record;
    std::map<std::string, std::size_t> fileSizes;
};

// The sizes are written without names, so UnpackRecord must walk the same list in the same order.
// A change to EXCLUDING_BASELINES changes the layout, and records already stored under the same
// RECORD_FORMAT would be misread.
std::string PackRecord(const SaveData& record, const SaveFolder& folder) {
    Packer packer;
    packer.Bytes(RECORD_FORMAT);
    for (const char* name : save_files::EXCLUDING_BASELINES) {
        packer.Number(folder.Size(name).value_or(0));
    }
    for (const auto& [key, value] : record.saveStrings) {
        packer.Bytes(key);
        packer.Bytes(value);
    }
    return packer.Seal();
}

std::optional<RecordFile> UnpackRecord(std::string_view bytes) {
    std::optional<Unpacker> unpacker = Unpacker::Unseal(bytes);
    if (!unpacker || unpacker->Bytes() != RECORD_FORMAT) {
        return std::nullopt;
    }
    RecordFile file;
    for (const char* name : save_files::EXCLUDING_BASELINES) {
        file.fileSizes[name] = unpacker->Number();
    }
    while (unpacker->HasMore()) {
        const std::string key(unpacker->Bytes());
        file.record.saveStrings[key] = unpacker->Bytes();
    }
    // The reads above are not checked one by one; the unpacker's verdict after the last of them
    // decides whether any of it counts.
    return unpacker->IsSound() ? std::optional(std::move(file)) : std::nullopt;
}

/// The variable files end in an empty line, which tells one that was edited from one that was cut short.
bool EndsAsAWhole(const std::string& name, const SaveFolder& folder) {
    if (name != save_files::VARIABLES && name != save_files::GLOBALS) {
        return false;
    }
    const std::string text = folder.Read(name).value_or("");
    return text.ends_with("\n\n") || text.ends_with("\r\n\r\n");
}

void ReportShrunkenFiles(const RecordFile& file, SaveFolder& folder) {
    for (const auto& [name, savedSize] : file.fileSizes) {
        // A file that is gone counts as 0 bytes, and growth is no loss. With 500 bytes saved and
        // 320 left, a file is reported, unless it is one of the two variable files and its 320
        // bytes end in an empty line.
        if (const std::size_t size = folder.Size(name).value_or(0); size < savedSize && !EndsAsAWhole(name, folder)) {
            Log::Error("Could not read all of {}: {} of its {} bytes are left", name, size, savedSize);
            folder.NoteCutShort(name);
            SaveNotices::ReportLoss(SaveNotices::PART_LOST);
        }
    }
}

} // namespace

GenericPersistence::GenericPersistence(SaveFolder& folder, FileSystem& disk, std::string oldFolder)
    : folder(folder), disk(disk), oldFolder(std::move(oldFolder)) {}

void GenericPersistence::PersistSaveGame(const SaveData& saveData, const SaveData& saveFiles,
                                         OnSaveDataCallback callback) {
    // The files go in before the record is packed, because PackRecord takes their sizes from the
    // folder.
    for (const auto& [name, text] : saveFiles.saveStrings) {
        folder.Replace(name, text);
    }
    const std::error_code error = Commit(saveData);
    callback(!error, error ? error.message() : "");
}

void GenericPersistence::RetrieveSavedData(OnRecordCallback callback) {
    DeprecateOldTempFolder();
    callback(ReadRecord());
}

// The names do not matter here: the save folder is itself the storage, so only the record is read
// again.
void GenericPersistence::RetrieveFilesData(const std::vector<std::string>&, OnRecordCallback callback) {
    callback(ReadRecord());
}

std::error_code GenericPersistence::Commit(const SaveData& saveData) {
    folder.Replace(save_files::RECORD, PackRecord(saveData, folder));
    return folder.Commit();
}

void GenericPersistence::DeprecateOldTempFolder() {
    std::vector<std::string> leftovers;
    for (const std::string& name : disk.List(oldFolder)) {
        const std::string path = oldFolder + "/" + name;
        std::string text;
        if (!name.ends_with(".txt") || disk.Read(path, text)) {
            continue;
        }
        // The save folder's own file wins over the old one, which is still listed for removal
        // below.
        if (!folder.Size(name)) {
            folder.Replace(name, std::move(text));
        }
        leftovers.push_back(path);
    }
    // Commit gives an error code, which is true on failure. The old files are then left alone, so
    // that the next retrieval can try again; they go only once the save folder is committed.
    if (leftovers.empty() || folder.Commit()) {
        return;
    }
    for (const std::string& path : leftovers) {
        disk.Remove(path);
    }
}

std::optional<SaveData> GenericPersistence::ReadRecord() {
    // Something that exists but has no size is not taken for a new game. It goes on to the
    // unpacking, and is set aside if that fails.
    const bool isOdd = folder.Exists(save_files::RECORD) && !folder.Size(save_files::RECORD);
    if (folder.Size(save_files::RECORD).value_or(0) == 0 && !isOdd) {
        if (folder.Size(save_files::TRANSCRIPT).value_or(0) > 0) {
            Log::Error("Could not read {}: it is missing or empty, so the story's position is lost",
                       save_files::RECORD);
        }
        return SaveData();
    }
    if (std::optional<RecordFile> file = UnpackRecord(folder.Read(save_files::RECORD).value_or(""))) {
        ReportShrunkenFiles(*file, folder);
        return std::move(file->record);
    }

    AnalyticsController::ReportError("Error deserializing saved game: the record is damaged", "");
    const std::optional<std::string> setAside = folder.SetAside(save_files::RECORD);
    if (!setAside) {
        Log::Error("Could not read {} nor move it away; nothing will be saved", save_files::RECORD);
        return std::nullopt;
    }
    Log::Error("Could not read {}; it is kept as {}", save_files::RECORD, *setAside);
    return SaveData();
}

AndroidPersistence::AndroidPersistence(SaveFolder& folder, FileSystem& disk, std::string oldFolder)
    : GenericPersistence(folder, disk, std::move(oldFolder)) {
    EventManager::Instance()->AddListener(this, &AndroidPersistence::OnInternetConnectionStatusEvent);
}

void AndroidPersistence::RetrieveFiles(const std::vector<std::string>& filenames, OnRecordCallback callback) {
    if (CheckOnline(PlatformError::ErrorRetrievingDataNotOnline) && SavePlatformPort::Get().CheckUserLoggedIn()) {
        RetrieveFilesData(filenames, std::move(callback));
    } else {
        callback(std::nullopt);
    }
}

// Only the loss counts; a connection that comes back logs nobody in.
void AndroidPersistence::OnInternetConnectionStatusEvent(const InternetConnectionStatusEvent& event) {
    if (!event.hasConnection) {
        SavePlatformPort::Get().DoLogOut();
    }
}

} // namespace veyla::story
