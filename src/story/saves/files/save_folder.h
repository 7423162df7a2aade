#pragma once

#include "engine/resources/file_system.h"
#include "story/saves/files/file_edits.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace veyla::story {

/// The folder of save files, changed only from one whole save point to the next.
///
/// Edits gather in memory, where reads already see them, until `Commit`:
///  1. writes each replaced file as a draft beside it, so that a full or read-only disk stops the save here;
///  2. appends the edits to the journal and syncs it, which is the moment from which the save point counts;
///  3. appends to, renames and removes the files themselves, without waiting for the disk, and notes in the journal
///     that this is done.
/// A checkpoint later syncs the files and drops the journal. Opening the folder replays any journal that is left,
/// so whenever the process is killed or the power fails, all files come back from the same save point.
/// Files that were complete and cannot have been lost since are left alone: a change in them is someone's own.
class SaveFolder {
public:
    static constexpr const char* JOURNAL = "save.journal";

    /// Creates the folder if need be and finishes an interrupted save.
    SaveFolder(FileSystem& disk, std::string path);
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::string& Path() const { return path; }

    /// Nothing when the file is missing, or unreadable, which is logged.
    std::optional<std::string> Read(const std::string& name) const;
    /// Nothing when the file is missing, or is no regular file.
    std::optional<std::size_t> Size(const std::string& name) const;
    /// Whether anything is there, a folder or a pipe too.
    bool Exists(const std::string& name) const;
    /// The journal was damaged and set aside when the folder was opened, though its last save point had not reached
    /// the files: that save point is lost.
    bool HasLostASavePoint() const { return hasLostASavePoint; }
    /// For a file that is shorter than the record says it was, until whoever reads it takes the note.
    void NoteCutShort(const std::string& name) { cutShort.insert(name); }
    bool TakeCutShort(const std::string& name) { return cutShort.erase(name) > 0; }
    std::vector<std::string> List() const;

    /// Does nothing when the file holds that text already.
    void Replace(const std::string& name, std::string text);
    void Append(const std::string& name, std::string text);
    void Remove(const std::string& name);

    /// Makes the edits so far a save point. On failure, which is logged, the last save point stands and the edits
    /// wait for the next commit.
    std::error_code Commit();
    /// Leaves the files complete on the disk and no journal beside them.
    void Checkpoint();

    /// The edits that wait for a commit, and a way to go back to them after a change that must not be tried again.
    const FileEdits& Uncommitted() const { return uncommitted; }
    void RevertTo(FileEdits edits);

    /// Moves a damaged file out of the way at once. Gives its new path, or nothing when it could not be moved.
    std::optional<std::string> SetAside(const std::string& name);

private:
    /// Bounds the work of a recovery, and is long enough that the checkpoint's syncs are rare.
    static constexpr std::size_t MAX_JOURNAL_BYTES = std::size_t{512} << 10;

    std::string PathOf(const std::string& name) const { return path + "/" + name; }
    std::string DraftOf(const std::string& name) const { return PathOf(name) + ".new"; }
    std::optional<FileEdit> PendingEdit(const std::string& name) const;

    void Recover();
    /// `losesASavePoint`: the journal's last save point had not reached the files.
    void SetAsideJournal(std::string_view problem, bool losesASavePoint);
    /// Rewrites the journal as one entry that does all that its entries do.
    void CompactJournal();
    std::error_code WriteDrafts(const FileEdits& edits);
    void RemoveDrafts(const FileEdits& edits);
    std::error_code AppendToJournal(const FileEdits& edits);
    std::error_code Apply();
    std::error_code Apply(const std::string& name, const FileEdit& edit);

    FileSystem& disk;
    std::string path;
    /// Follows the journal's last entry once the files have it all, until the next entry takes its place.
    std::string appliedMark;
    FileEdits uncommitted;
    /// In the journal but not yet in the files, because writing them failed.
    FileEdits unapplied;
    /// Written since the last checkpoint.
    std::set<std::string> unsynced;
    std::size_t journalLength = 0;
    bool hasLostASavePoint = false;
    std::set<std::string> cutShort;
    /// The last text given to `Replace`, which spares reading a file to see that it is unchanged.
    std::map<std::string, std::string> knownTexts;
};

} // namespace veyla::story
