#pragma once

#include <map>
#include <string>
#include <string_view>

namespace veyla::story {

/// What becomes of one file: it is removed, or it becomes its first `keep` bytes followed by `bytes`.
/// Making an edit twice is the same as making it once, so a journal can be replayed whatever became of it before.
struct FileEdit {
    bool removes = false;
    std::size_t keep = 0;
    std::string bytes;

    bool Replaces() const { return !removes && keep == 0; }
    bool Appends() const { return !removes && keep > 0; }
};

/// The edits of one save point or of several in a row, by file name.
using FileEdits = std::map<std::string, FileEdit>;

/// Makes `edits` also do what `later` does afterwards.
void Merge(FileEdits& edits, const FileEdits& later);

/// One entry of the journal.
std::string PackJournalEntry(const FileEdits& edits);
/// Merges the whole entries at the start of a journal into `edits` and gives their length in bytes. What follows
/// them is a save that was interrupted before it counted, or damage.
std::size_t UnpackJournal(std::string_view journal, FileEdits& edits);
/// Whether what follows the whole entries can be an entry that an interruption cut short: it runs to the end of the
/// journal, with at most zeros after it. An entry that is whole in length but fails its checksum, with more after it,
/// was damaged after it was written.
bool IsUnfinishedEntry(std::string_view rest);

} // namespace veyla::story
