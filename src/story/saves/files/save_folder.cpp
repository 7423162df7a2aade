/*
 * Turns edits of several files into one save that counts as a whole or not at all. Changes gather
 * in memory as `uncommitted`; a commit writes new contents to drafts, adds one synced entry to the
 * journal, which is when the save counts, and then brings the files up to date. Edits that the
 * journal has but the files may lack wait in `unapplied`, and reading considers both sets before
 * the disk. A checkpoint syncs the files and drops the journal; the constructor replays one that
 * was left behind.
 */
#include "story/saves/files/save_folder.h"

#include "engine/core/log.h"

#include <algorithm>

namespace veyla::story {

namespace {

constexpr std::string_view APPLIED_IN_BOOT = "applied in boot ";

/// Whether the journal ends in the note that the files have all of it, in any boot. A boot's id is a short line.
bool EndsInAppliedMark(std::string_view journal) {
    constexpr std::size_t MAX_BOOT_ID_BYTES = 64;
    // The last mention counts, since saved text further up may contain the same words.
    const std::size_t mark = journal.rfind(APPLIED_IN_BOOT);
    if (mark == std::string_view::npos) {
        return false;
    }
    const std::string_view bootId = journal.substr(mark + APPLIED_IN_BOOT.size());
    return bootId.size() <= MAX_BOOT_ID_BYTES &&
           std::ranges::all_of(bootId, [](char byte) { return byte == '\n' || (byte >= ' ' && byte <= '~'); });
}

} // namespace

SaveFolder::SaveFolder(FileSystem& disk, std::string path)
    : disk(disk), path(std::move(path)), appliedMark(std::string(APPLIED_IN_BOOT) + disk.BootId()) {
    // The parameter of the same name has been moved from, hence the member through `this`.
    if (const std::error_code error = disk.MakeFolder(this->path)) {
        Log::Error("Could not create the save folder {}: {}", this->path, error.message());
    }
    Recover();
}

std::optional<std::string> SaveFolder::Read(const std::string& name) const {
    const std::optional<FileEdit> edit = PendingEdit(name);
    // A pending removal or replacement answers without the disk. For a pending addition, the file
    // supplies its first `keep` bytes and the edit the rest.
    if (edit && !edit->Appends()) {
        return edit->removes ? std::nullopt : std::optional(edit->bytes);
    }
    std::string text;
    if (const std::error_code error = disk.Read(PathOf(name), text)) {
        if (error != std::errc::no_such_file_or_directory) {
            Log::Error("Could not read {}: {}", PathOf(name), error.message());
        }
        return std::nullopt;
    }
    return edit ? text.substr(0, edit->keep) + edit->bytes : text;
}

std::optional<std::size_t> SaveFolder::Size(const std::string& name) const {
    // Newest first, and the first hit decides: an edit gives the file's full length by itself, so
    // 100 kept bytes and 20 new ones make 120.
    for (const FileEdits* edits : {&uncommitted, &unapplied}) {
        if (const auto found = edits->find(name); found != edits->end()) {
            const FileEdit& edit = found->second;
            return edit.removes ? std::nullopt : std::optional(edit.keep + edit.bytes.size());
        }
    }
    return disk.Size(PathOf(name));
}

std::vector<std::string> SaveFolder::List() const {
    const std::vector<std::string> onDisk = disk.List(path);
    std::set<std::string> names(onDisk.begin(), onDisk.end());
    // Oldest first, so that the later edit has the last word on whether the file is there.
    for (const FileEdits* edits : {&unapplied, &uncommitted}) {
        for (const auto& [name, edit] : *edits) {
            if (edit.removes) {
                names.erase(name);
            } else {
                names.insert(name);
            }
        }
    }
    return {names.begin(), names.end()};
}

void SaveFolder::Replace(const std::string& name, std::string text) {
    // The same text again costs no edit. This holds only while `knownTexts` matches what the file
    // has or will have after the commit, so other changes to a file must erase its entry.
    if (const auto known = knownTexts.find(name); known != knownTexts.end() && known->second == text) {
        return;
    }
    constexpr std::size_t MAX_KNOWN_BYTES = std::size_t{64} << 10;
    if (text.size() <= MAX_KNOWN_BYTES) {
        knownTexts[name] = text;
    } else {
        // The shorter text from before must be forgotten, or writing it again would be skipped.
        knownTexts.erase(name);
    }
    uncommitted[name] = {.bytes = std::move(text)};
}

void SaveFolder::Append(const std::string& name, std::string text) {
    knownTexts.erase(name);
    // `keep` is the size with pending edits counted. After a pending "hello", adding " you" has a
    // `keep` of 5, and `Merge` makes a single replacement by "hello you". A missing or empty file
    // gives 0, which turns the addition into a replacement.
    const FileEdits addition{{name, {.keep = Size(name).value_or(0), .bytes = std::move(text)}}};
    Merge(uncommitted, addition);
}

void SaveFolder::Remove(const std::string& name) {
    knownTexts.erase(name);
    if (Size(name)) {
        uncommitted[name] = {.removes = true, .bytes = {}};
    }
}

// An error means that the new edits did not count and still wait for another attempt. Once the
// journal has them, the answer is success even if a file cannot be written yet.
std::error_code SaveFolder::Commit() {
    if (uncommitted.empty() && unapplied.empty()) {
        return {};
    }
    FileEdits edits = unapplied;
    Merge(edits, uncommitted);
    std::error_code error = WriteDrafts(edits);
    // What was in `unapplied` is in the journal already and needs only its drafts again.
    if (!error && !uncommitted.empty()) {
        error = AppendToJournal(uncommitted);
    }
    if (error) {
        RemoveDrafts(edits);
        Log::Error("Could not save to {}: {}", path, error.message());
        // The journal's room may be all that the next attempt needs.
        Checkpoint();
        return error;
    }

    uncommitted.clear();
    unapplied = std::move(edits);
    if (const std::error_code late = Apply()) {
        RemoveDrafts(unapplied);
        Log::Error("Could not finish saving to {}, but the journal has it: {}", path, late.message());
        // While a file cannot be written, the journal holds all that it lacks, once.
        if (journalLength > MAX_JOURNAL_BYTES) {
            CompactJournal();
        }
    } else if (journalLength > MAX_JOURNAL_BYTES) {
        Checkpoint();
    }
    return {};
}

void SaveFolder::Checkpoint() {
    // While edits are unapplied, the files lack something that the journal has, so it must stay.
    if (journalLength == 0 || !unapplied.empty()) {
        return;
    }
    std::error_code error;
    for (const std::string& name : unsynced) {
        // A removed file has nothing to sync; the folder's sync below covers removals and renames.
        if (!error && disk.Size(PathOf(name))) {
            error = disk.Sync(PathOf(name));
        }
    }
    if (!error) {
        error = disk.Sync(path);
    }
    // The removal needs no sync: should this journal come back, replaying it changes nothing.
    if (!error) {
        error = disk.Remove(PathOf(JOURNAL));
    }
    if (error) {
        Log::Error("Could not flush the saves in {}: {}", path, error.message());
        return;
    }
    unsynced.clear();
    journalLength = 0;
}

void SaveFolder::RevertTo(FileEdits edits) {
    uncommitted = std::move(edits);
    // Known texts may belong to the edits just dropped, and `Replace` would then skip a text that
    // the file lacks.
    knownTexts.clear();
}

std::optional<std::string> SaveFolder::SetAside(const std::string& name) {
    knownTexts.erase(name);
    // Happens on disk at once, without waiting for a commit.
    return disk.SetAside(PathOf(name));
}

std::optional<FileEdit> SaveFolder::PendingEdit(const std::string& name) const {
    FileEdits pending;
    // Oldest first, as an uncommitted addition builds on what is not yet applied.
    for (const FileEdits* edits : {&unapplied, &uncommitted}) {
        if (const auto found = edits->find(name); found != edits->end()) {
            Merge(pending, {*found});
        }
    }
    return pending.empty() ? std::nullopt : std::optional(std::move(pending[name]));
}

void SaveFolder::Recover() {
    const std::optional<std::string> journal = Read(JOURNAL);
    if (!journal) {
        if (Exists(JOURNAL)) {
            // What it held is unknown; should a file have lost something, the record's sizes tell.
            SetAsideJournal("it cannot be read", false);
        }
        return;
    }
    journalLength = UnpackJournal(*journal, unapplied);
    const std::string_view rest = std::string_view(*journal).substr(journalLength);
    // In the same boot only the process has ended, so the files have all entries, though perhaps
    // not yet durably: they are noted for syncing and nothing is replayed. After another boot, or
    // without a boot id, unsynced writes may be gone, and the entries are replayed.
    if (rest == appliedMark && !disk.BootId().empty()) {
        for (const auto& [name, edit] : unapplied) {
            unsynced.insert(name);
        }
        unapplied.clear();
    } else if (!rest.empty() && !rest.starts_with(APPLIED_IN_BOOT) && !IsUnfinishedEntry(rest)) {
        // Replaying the entries before the damage would take back whatever the files have of those after it.
        unapplied.clear();
        journalLength = 0;
        SetAsideJournal("it is damaged", !EndsInAppliedMark(*journal));
        return;
    } else if (!rest.empty() && !rest.starts_with(APPLIED_IN_BOOT)) {
        Log::Warning("{} ends in a save that was never finished; going on from the one before", PathOf(JOURNAL));
    }
    // After a kill the last entry may still be in memory only, and no file may get ahead of the journal.
    if (!unapplied.empty()) {
        disk.Sync(PathOf(JOURNAL));
        disk.Sync(path);
    }
    // Nothing is uncommitted yet, so this writes the drafts again and applies the edits without
    // adding an entry.
    Commit();
    Checkpoint();
}

void SaveFolder::SetAsideJournal(std::string_view problem, bool losesASavePoint) {
    const std::optional<std::string> kept = SetAside(JOURNAL);
    Log::Error("Could not replay {}: {}. The files are left as they are{}{}", PathOf(JOURNAL), problem,
               kept ? ", and the journal is kept as " + *kept : "",
               losesASavePoint ? "; its last save point had not reached them, and is lost" : "");
    hasLostASavePoint = losesASavePoint;
}

void SaveFolder::CompactJournal() {
    std::string journal;
    if (disk.Read(PathOf(JOURNAL), journal)) {
        return;
    }
    // Additions of 20 and then 30 bytes to a file of 100 become a single one that keeps 100 and
    // adds 50.
    FileEdits all;
    UnpackJournal(journal, all);
    const std::string entry = PackJournalEntry(all);
    if (const std::error_code error = disk.ReplaceDurably(PathOf(JOURNAL), entry)) {
        Log::Error("Could not make {} smaller: {}", PathOf(JOURNAL), error.message());
        return;
    }
    journalLength = entry.size();
}

bool SaveFolder::Exists(const std::string& name) const {
    if (const std::optional<FileEdit> edit = PendingEdit(name); edit && !edit->Appends()) {
        return !edit->removes;
    }
    return disk.Exists(PathOf(name));
}

std::error_code SaveFolder::WriteDrafts(const FileEdits& edits) {
    for (const auto& [name, edit] : edits) {
        // Additions go straight into the file, and removals have no content to prepare.
        if (!edit.Replaces()) {
            continue;
        }
        if (const std::error_code error = disk.Write(DraftOf(name), 0, edit.bytes)) {
            return error;
        }
    }
    return {};
}

void SaveFolder::RemoveDrafts(const FileEdits& edits) {
    for (const auto& [name, edit] : edits) {
        disk.Remove(DraftOf(name));
    }
}

std::error_code SaveFolder::AppendToJournal(const FileEdits& edits) {
    const std::string journal = PathOf(JOURNAL);
    const std::string entry = PackJournalEntry(edits);
    std::error_code error = disk.Write(journal, journalLength, entry);
    if (!error) {
        error = disk.Sync(journal);
    }
    // At length 0 the journal may be newly created, and its name lasts only once the folder is
    // synced.
    if (!error && journalLength == 0) {
        error = disk.Sync(path);
    }
    if (error) {
        // A save that was reported as failed must not turn up at the next start.
        disk.Write(journal, journalLength, "");
        return error;
    }
    journalLength += entry.size();
    return {};
}

std::error_code SaveFolder::Apply() {
    // Appending goes first: it alone still needs space, and until it is done the files are the old save, whole.
    for (const bool appends : {true, false}) {
        for (const auto& [name, edit] : unapplied) {
            if (edit.Appends() != appends) {
                continue;
            }
            // Noted before the attempt, as even a failed one may have changed the file.
            unsynced.insert(name);
            if (const std::error_code error = Apply(name, edit)) {
                return error;
            }
        }
    }
    unapplied.clear();
    // `journalLength` does not count the mark, so the next entry is written over it.
    return disk.Write(PathOf(JOURNAL), journalLength, appliedMark);
}

std::error_code SaveFolder::Apply(const std::string& name, const FileEdit& edit) {
    if (edit.removes) {
        return disk.Remove(PathOf(name));
    }
    if (edit.Replaces()) {
        // The rename swaps in the whole content at once, so readers find the old text or the new
        // one.
        return disk.Rename(DraftOf(name), PathOf(name));
    }
    const std::error_code error = disk.Write(PathOf(name), edit.keep, edit.bytes);
    if (error) {
        // Cuts a partly written addition off again, back to the bytes that were to be kept.
        disk.Write(PathOf(name), edit.keep, "");
    }
    return error;
}

} // namespace veyla::story
