#pragma once

#include "engine/core/callback.h"
#include "story/saves/files/save_folder.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace veyla::story {

/// A console's storage for each user: containers of named blobs. Requests are answered in order, on the main thread,
/// inside the call or later.
class IConnectedStorage {
public:
    using Blobs = std::map<std::string, std::string>;

    virtual ~IConnectedStorage() = default;

    /// Makes this the container that the other requests go to.
    virtual void Open(int userId, const std::string& container, Callback<bool> done) = 0;
    virtual void Close() = 0;
    /// Adds or replaces the blobs, all or none.
    virtual void Submit(Blobs updates, Callback<bool> done) = 0;
    /// Answers with those of the named blobs that exist, each cut to `bufferSize` bytes, or with nothing on failure.
    virtual void Read(std::vector<std::string> names, std::size_t bufferSize,
                      Callback<const std::optional<Blobs>&> done) = 0;
};

/// Connected storage on a machine that is no console: a folder for each user's container.
class FolderConnectedStorage : public IConnectedStorage {
public:
    FolderConnectedStorage(FileSystem& disk, std::string root) : disk(disk), root(std::move(root)) {}

    void Open(int userId, const std::string& container, Callback<bool> done) override;
    void Close() override { open.reset(); }
    void Submit(Blobs updates, Callback<bool> done) override;
    void Read(std::vector<std::string> names, std::size_t bufferSize,
              Callback<const std::optional<Blobs>&> done) override;

private:
    FileSystem& disk;
    std::string root;
    std::optional<SaveFolder> open;
};

} // namespace veyla::story
