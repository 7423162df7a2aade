#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace veyla {

/// The few file operations on which durable storage is built. Tests put a failing or forgetful one in its place.
///
/// Nothing survives a power failure for certain until it is synced: a file for its bytes, its folder for its name.
class FileSystem {
public:
    /// The real one.
    static FileSystem& Disk();

    virtual ~FileSystem() = default;

    /// A missing file gives `std::errc::no_such_file_or_directory`, and anything but a regular file an error, at once.
    virtual std::error_code Read(const std::string& path, std::string& bytes) = 0;
    /// Nothing when there is no such file, or when what is there is no regular file.
    virtual std::optional<std::size_t> Size(const std::string& path) = 0;
    /// Whether anything at all is there: a file, a folder, a pipe or a broken link.
    virtual bool Exists(const std::string& path) { return Size(path).has_value(); }
    /// The names of the files directly in the folder, sorted.
    virtual std::vector<std::string> List(const std::string& folder) = 0;

    /// Makes the file, created if need be, its first `keep` bytes (or all, if it is shorter) followed by `bytes`.
    virtual std::error_code Write(const std::string& path, std::size_t keep, std::string_view bytes) = 0;
    /// Replaces `to` in one step.
    virtual std::error_code Rename(const std::string& from, const std::string& to) = 0;
    /// Succeeds when the file is missing.
    virtual std::error_code Remove(const std::string& path) = 0;
    /// Creates the folder and those above it.
    virtual std::error_code MakeFolder(const std::string& path) = 0;
    /// Waits until a file's bytes, or a folder's names, are on the medium.
    virtual std::error_code Sync(const std::string& path) = 0;
    /// Stays the same for as long as unsynced writes cannot have been lost. Empty when that cannot be told.
    virtual std::string BootId() = 0;

    /// Whenever this is interrupted or fails, the file holds either all its old bytes or all the new ones.
    std::error_code ReplaceDurably(const std::string& path, std::string_view bytes);
    /// Renames a damaged file to "<path>.damaged", numbered so that no earlier one is overwritten.
    /// Gives the new path, or nothing when the file could not be moved.
    std::optional<std::string> SetAside(const std::string& path);
};

} // namespace veyla
