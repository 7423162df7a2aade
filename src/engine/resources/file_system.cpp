/*
 * Carries out the file operations with POSIX calls and builds two safer ones, ReplaceDurably and
 * SetAside, on the virtual primitives, so these work with any implementation. Descriptors are
 * owned by OpenFile for the length of one call. Failures travel as error codes taken from errno,
 * which has to be read before another call can change it.
 */
#include "engine/resources/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>

namespace veyla {

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code Check(int result) {
    return result == 0 ? std::error_code() : LastError();
}

// Owns one descriptor and closes it on every way out of a function. Copying is barred because two
// owners would close the same descriptor twice. The mode matters only when O_CREAT makes the file,
// and the process's umask still narrows it.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, READ_WRITE)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    ~OpenFile() {
        if (IsOpen()) {
            close(descriptor);
        }
    }

    bool IsOpen() const { return descriptor >= 0; }

    const int descriptor;

private:
    static constexpr mode_t READ_WRITE = 0666;
};

/// A pipe, a device or a folder in the place of a file is an error, and not a wait.
std::error_code CheckRegular(const OpenFile& file) {
    // Asking the open descriptor rather than the path means that the answer holds for the very
    // file that is then read or written, even if the path is replaced meanwhile.
    struct stat status {};
    if (fstat(file.descriptor, &status) != 0) {
        return LastError();
    }
    if (S_ISREG(status.st_mode)) {
        return {};
    }
    return std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
}

class DiskFileSystem : public FileSystem {
public:
    /// A limit on the size of files should fail the write, as a full disk does, and not end the process.
    DiskFileSystem() { std::signal(SIGXFSZ, SIG_IGN); }

    // `bytes` is left untouched when the file cannot be opened or is not regular, but holds the
    // part read so far when a later block fails.
    std::error_code Read(const std::string& path, std::string& bytes) override {
        // Without O_NONBLOCK, opening a pipe waits for a writer, for ever.
        const OpenFile file(path, O_RDONLY | O_NONBLOCK);
        if (!file.IsOpen()) {
            return LastError();
        }
        if (const std::error_code error = CheckRegular(file)) {
            return error;
        }
        bytes.clear();
        std::array<char, READ_BLOCK> block;
        // Zero marks the end of the file and stops the loop; a negative count enters it, where an
        // interrupted call is simply tried again.
        while (const ssize_t count = read(file.descriptor, block.data(), block.size())) {
            if (count > 0) {
                bytes.append(block.data(), static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                return LastError();
            }
        }
        return {};
    }

    std::optional<std::size_t> Size(const std::string& path) override {
        struct stat status {};
        if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(status.st_size);
    }

    bool Exists(const std::string& path) override {
        struct stat status {};
        // lstat does not follow links, so a broken link counts as present and SetAside will not
        // rename over it.
        return lstat(path.c_str(), &status) == 0;
    }

    std::vector<std::string> List(const std::string& folder) override {
        std::vector<std::string> names;
        std::error_code error;
        for (std::filesystem::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
            if (entry->is_regular_file(error)) {
                names.push_back(entry->path().filename());
            }
        }
        std::ranges::sort(names);
        return names;
    }

    std::error_code Write(const std::string& path, std::size_t keep, std::string_view bytes) override {
        const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK);
        if (!file.IsOpen()) {
            return LastError();
        }
        if (const std::error_code error = CheckRegular(file)) {
            return error;
        }
        const auto kept = static_cast<off_t>(keep);
        // O_APPEND puts each write at the end, so only a file longer than `keep` needs cutting.
        // With `keep` 10, a file of 14 bytes is cut to 10 first, while one of 6 bytes keeps all 6
        // and grows from there.
        if (lseek(file.descriptor, 0, SEEK_END) > kept && ftruncate(file.descriptor, kept) != 0) {
            return LastError();
        }
        while (!bytes.empty()) {
            const ssize_t count = write(file.descriptor, bytes.data(), bytes.size());
            if (count >= 0) {
                // A write may take only part of the bytes; the rest goes round again.
                bytes.remove_prefix(static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                return LastError();
            }
        }
        return {};
    }

    std::error_code Rename(const std::string& from, const std::string& to) override {
        return Check(std::rename(from.c_str(), to.c_str()));
    }

    std::error_code Remove(const std::string& path) override {
        // errno is looked at only after unlink has failed, so a stale value cannot matter.
        return unlink(path.c_str()) == 0 || errno == ENOENT ? std::error_code() : LastError();
    }

    std::error_code MakeFolder(const std::string& path) override {
        std::error_code error;
        std::filesystem::create_directories(path, error);
        return error;
    }

    std::error_code Sync(const std::string& path) override {
        // Read access is enough for fsync and is the only way to open a folder, which
        // ReplaceDurably needs. Hence there is no check for a regular file here.
        const OpenFile file(path, O_RDONLY);
        return file.IsOpen() ? Check(fsync(file.descriptor)) : LastError();
    }

    std::string BootId() override {
        std::string id;
        // An error code is true on failure, so an unreadable file gives the empty id.
        return Read("/proc/sys/kernel/random/boot_id", id) ? "" : id;
    }

private:
    static constexpr std::size_t READ_BLOCK = 65536;
};

} // namespace

FileSystem& FileSystem::Disk() {
    static DiskFileSystem disk;
    return disk;
}

std::error_code FileSystem::ReplaceDurably(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    // The draft lies beside the target, because a rename cannot cross file systems. Keeping 0
    // bytes discards whatever an interrupted attempt left in it.
    std::error_code error = Write(draft, 0, bytes);
    if (!error) {
        // The bytes must reach the medium before the rename does, or a power failure could leave
        // the name pointing at an incomplete file.
        error = Sync(draft);
    }
    if (!error) {
        error = Rename(draft, path);
    }
    if (error) {
        Remove(draft);
        return error;
    }
    const std::string folder = std::filesystem::path(path).parent_path();
    // Makes the new name itself durable. An error here is returned although the new content is
    // already in place. A bare "save.json" has an empty parent, so "." is synced.
    return Sync(folder.empty() ? "." : folder);
}

std::optional<std::string> FileSystem::SetAside(const std::string& path) {
    std::string target = path + ".damaged";
    // Successive calls for "a.sav" give "a.sav.damaged", then "a.sav.damaged2", then
    // "a.sav.damaged3".
    for (int number = 2; Exists(target); ++number) {
        target = path + ".damaged" + std::to_string(number);
    }
    return Rename(path, target) ? std::nullopt : std::optional(target);
}

} // namespace veyla
