/*
 * Answers connected-storage requests from ordinary folders, and always before the call returns.
 * Open picks the SaveFolder of one user's container, and Submit and Read work on that folder until
 * another Open or a Close; without an open folder, both report failure.
 */
#include "story/saves/backends/connected_storage.h"

#include <fmt/core.h>

namespace veyla::story {

void FolderConnectedStorage::Open(int userId, const std::string& container, Callback<bool> done) {
    std::string path = fmt::format("{}/{}/{}", root, userId, container);
    if (!open || open->Path() != path) {
        open.emplace(disk, std::move(path));
    }
    done(true);
}

void FolderConnectedStorage::Submit(Blobs updates, Callback<bool> done) {
    if (!open) {
        return done(false);
    }
    for (auto& [name, bytes] : updates) {
        open->Replace(name, std::move(bytes));
    }
    const bool failed = static_cast<bool>(open->Commit());
    if (failed) {
        open->RevertTo({});
    }
    done(!failed);
}

void FolderConnectedStorage::Read(std::vector<std::string> names, std::size_t bufferSize,
                                  Callback<const std::optional<Blobs>&> done) {
    if (!open) {
        return done(std::nullopt);
    }
    Blobs blobs;
    for (const std::string& name : names) {
        if (const std::optional<std::string> bytes = open->Read(name)) {
            blobs[name] = bytes->substr(0, bufferSize);
        } else if (open->Size(name)) {
            // A blob that was never stored is just left out of the answer, but one that has a size
            // and cannot be read fails the whole request.
            return done(std::nullopt);
        }
    }
    done(blobs);
}

} // namespace veyla::story
