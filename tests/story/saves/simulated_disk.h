#pragma once

#include "engine/resources/file_system.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace veyla::story {

/// A disk in memory that knows what has been synced, and so what a kill or a power failure could leave of it.
class SimulatedDisk : public FileSystem {
public:
    /// The bytes of every file, by path.
    using Image = std::map<std::string, std::string>;

    explicit SimulatedDisk(const Image& image = {});

    /// What is there if the process is killed now.
    Image Now() const;
    /// That, and a spread of what a power failure now could leave: each name and each file's bytes either as they are
    /// or as last synced, the unsynced bytes also torn.
    std::vector<Image> AfterACrash() const;

    std::error_code Read(const std::string& path, std::string& bytes) override;
    std::optional<std::size_t> Size(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder) override;
    std::error_code Write(const std::string& path, std::size_t keep, std::string_view bytes) override;
    std::error_code Rename(const std::string& from, const std::string& to) override;
    std::error_code Remove(const std::string& path) override;
    std::error_code MakeFolder(const std::string&) override { return {}; }
    std::error_code Sync(const std::string& path) override;
    std::string BootId() override;

    /// Called before every change and sync, and in the middle of every write. An error makes that operation fail.
    std::function<std::error_code()> onOperation = [] { return std::error_code(); };
    /// Writes to these fail, as to a bad sector.
    std::set<std::string> unwritable;
    /// The bytes read and written so far.
    std::size_t traffic = 0;

private:
    struct File {
        std::string bytes;
        std::string syncedBytes;
    };
    using Names = std::map<std::string, std::shared_ptr<File>>;

    Names names;
    Names syncedNames;
};

} // namespace veyla::story
