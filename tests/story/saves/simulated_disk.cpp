/*
 * Keeps files in memory and models what a process kill or a power failure leaves of them. Each
 * file has its current and its synced bytes, and the disk has a current and a synced table of
 * names, which share the file objects. Writes, renames and removals change the current side, and
 * Sync carries it over to the synced one. Tests can make operations fail through onOperation, and
 * can start a new disk from any image taken here.
 */
#include "story/saves/simulated_disk.h"

#include <algorithm>
#include <random>
#include <set>

namespace veyla::story {

namespace {

const std::error_code MISSING = std::make_error_code(std::errc::no_such_file_or_directory);

/// Only the images of a power failure have this file, which makes theirs another boot.
constexpr const char* REBOOTS = "reboots";

/// What reached the disk of the unsynced bytes: half of those that differ from the synced ones.
std::string Torn(const std::string& bytes, const std::string& synced) {
    // With 10 bytes in common and 30 in all, the first 20 survive: the common ones and half of the
    // other 20.
    const auto common = static_cast<std::size_t>(std::ranges::mismatch(bytes, synced).in1 - bytes.begin());
    return bytes.substr(0, (common + bytes.size()) / 2);
}

} // namespace

SimulatedDisk::SimulatedDisk(const Image& image) {
    for (const auto& [path, bytes] : image) {
        names[path] = std::make_shared<File>(File{bytes, bytes});
    }
    syncedNames = names;
}

// Unsynced bytes are included, since they outlive a killed process and are lost only with the
// power.
SimulatedDisk::Image SimulatedDisk::Now() const {
    Image image;
    for (const auto& [path, file] : names) {
        image[path] = file->bytes;
    }
    return image;
}

std::vector<SimulatedDisk::Image> SimulatedDisk::AfterACrash() const {
    constexpr int MIXTURES = 12;
    Names everyName = names;
    everyName.insert(syncedNames.begin(), syncedNames.end());

    // The set drops mixtures that come out alike, and the plain kill is among the results.
    std::set<Image> images{Now()};
    for (int mixture = 0; mixture < MIXTURES; ++mixture) {
        // The first mixture loses all that it can.
        std::mt19937 random(mixture);
        const auto pick = [&](unsigned count) { return mixture == 0 ? 0 : random() % count; };
        Image image;
        for (const auto& entry : everyName) {
            // Chosen for each name separately, so after an unsynced rename the old name, the new
            // one, both or neither may exist.
            const Names& surviving = pick(2) == 0 ? syncedNames : names;
            if (const auto found = surviving.find(entry.first); found != surviving.end()) {
                const File& file = *found->second;
                image[entry.first] =
                    std::array{file.syncedBytes, file.bytes, Torn(file.bytes, file.syncedBytes)}[pick(3)];
            }
        }
        // One more mark than now, so BootId changes from "first" to "first+".
        image[REBOOTS] = Now()[REBOOTS] + "+";
        images.insert(std::move(image));
    }
    return {images.begin(), images.end()};
}

std::error_code SimulatedDisk::Read(const std::string& path, std::string& bytes) {
    if (!names.contains(path)) {
        return MISSING;
    }
    bytes = names[path]->bytes;
    traffic += bytes.size();
    return {};
}

std::optional<std::size_t> SimulatedDisk::Size(const std::string& path) {
    return names.contains(path) ? std::optional(names[path]->bytes.size()) : std::nullopt;
}

std::vector<std::string> SimulatedDisk::List(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& [path, file] : names) {
        // Takes direct children only: for "data" the last slash must be at index 4, which rules
        // out "data/sub/x" and "database/x".
        if (path.starts_with(folder) && path.rfind('/') == folder.size()) {
            found.push_back(path.substr(folder.size() + 1));
        }
    }
    return found;
}

std::error_code SimulatedDisk::Write(const std::string& path, std::size_t keep, std::string_view bytes) {
    // Asked once before the file is touched and once halfway, so a failure can leave the file as
    // it was or with half of the new bytes.
    if (const std::error_code error = onOperation()) {
        return error;
    }
    if (unwritable.contains(path)) {
        return std::make_error_code(std::errc::io_error);
    }
    File& file = *names.try_emplace(path, std::make_shared<File>()).first->second;
    // Without the minimum, a keep beyond the end would pad the file with zero bytes.
    file.bytes.resize(std::min(keep, file.bytes.size()));
    file.bytes += bytes.substr(0, bytes.size() / 2);
    if (const std::error_code error = onOperation()) {
        return error;
    }
    file.bytes += bytes.substr(bytes.size() / 2);
    traffic += bytes.size();
    return {};
}

std::error_code SimulatedDisk::Rename(const std::string& from, const std::string& to) {
    if (const std::error_code error = names.contains(from) ? onOperation() : MISSING) {
        return error;
    }
    // Replaces any file at the target. The synced names still show the old state until a folder is
    // synced.
    names[to] = names.extract(from).mapped();
    return {};
}

std::error_code SimulatedDisk::Remove(const std::string& path) {
    if (const std::error_code error = onOperation()) {
        return error;
    }
    // Removing an absent file succeeds too.
    names.erase(path);
    return {};
}

std::error_code SimulatedDisk::Sync(const std::string& path) {
    if (const std::error_code error = onOperation()) {
        return error;
    }
    // Syncing a file secures its bytes but not its name, so a new file can still vanish in a
    // crash. Any other path counts as a folder and secures the names of the whole disk.
    if (names.contains(path)) {
        names[path]->syncedBytes = names[path]->bytes;
    } else {
        syncedNames = names;
    }
    return {};
}

std::string SimulatedDisk::BootId() {
    return "first" + (names.contains(REBOOTS) ? names[REBOOTS]->bytes : "");
}

} // namespace veyla::story
