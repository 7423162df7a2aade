/*
 * Combines edits of files and turns them into journal entries and back. An entry is a sealed block
 * with four fields for each file, and reading has to take them in the order in which packing wrote
 * them. Unpacking merges entry after entry until one does not open, and the caller judges what is
 * left over.
 */
#include "story/saves/files/file_edits.h"

#include "story/saves/files/packing.h"

namespace veyla::story {

namespace {

/// The save files, and the copies of damaged ones that the console's storage keeps aside.
bool IsPlainFileName(std::string_view name) {
    return (name.ends_with(".txt") || name.ends_with(".txt.damaged")) && name.find('/') == std::string_view::npos;
}

std::optional<FileEdits> UnpackEntry(std::string_view& journal) {
    std::optional<Unpacker> entry = Unpacker::Unseal(journal);
    if (!entry) {
        return std::nullopt;
    }
    FileEdits edits;
    while (entry->HasMore()) {
        const std::string name(entry->Bytes());
        FileEdit& edit = edits[name];
        edit.removes = entry->Number() != 0;
        edit.keep = entry->Number();
        edit.bytes = entry->Bytes();
        // One check after all four fields is enough, as a failed read leaves the entry unsound for
        // good. A single bad name refuses the whole entry.
        if (!entry->IsSound() || !IsPlainFileName(name)) {
            return std::nullopt;
        }
    }
    return edits;
}

} // namespace

void Merge(FileEdits& edits, const FileEdits& later) {
    for (const auto& [name, edit] : later) {
        const auto earlier = edits.find(name);
        // An edit that keeps less than the earlier one starts from bytes the earlier one left
        // alone, so it can simply take its place.
        if (earlier == edits.end() || !edit.Appends() || edit.keep < earlier->second.keep) {
            edits[name] = edit;
            continue;
        }
        FileEdit& merged = earlier->second;
        merged.removes = false;
        // Cannot wrap, as the smaller `keep` was handled above. Earlier 100 kept and 20 new bytes,
        // then a `keep` of 110: 10 of the 20 stay before the later bytes.
        merged.bytes.resize(std::min(merged.bytes.size(), edit.keep - merged.keep));
        merged.bytes += edit.bytes;
    }
}

std::string PackJournalEntry(const FileEdits& edits) {
    Packer entry;
    for (const auto& [name, edit] : edits) {
        entry.Bytes(name);
        entry.Number(edit.removes ? 1 : 0);
        entry.Number(edit.keep);
        entry.Bytes(edit.bytes);
    }
    return entry.Seal();
}

bool IsUnfinishedEntry(std::string_view rest) {
    // A block begins with its checksum and its length, four bytes each.
    constexpr std::size_t HEADER_BYTES = 8;
    if (rest.size() < HEADER_BYTES) {
        return true;
    }
    std::string_view header = rest.substr(4, 4);
    std::size_t length = 0;
    for (std::size_t index = 0; index < header.size(); ++index) {
        length |= std::size_t{static_cast<std::uint8_t>(header[index])} << (8 * index);
    }
    // Of 30 bytes, 22 follow the header: a length of 22 or more reaches the end, while 10 leaves
    // 12 bytes that must all be zero.
    if (length >= rest.size() - HEADER_BYTES) {
        return true;
    }
    const std::string_view after = rest.substr(HEADER_BYTES + length);
    return after.find_first_not_of('\0') == std::string_view::npos;
}

std::size_t UnpackJournal(std::string_view journal, FileEdits& edits) {
    std::size_t length = 0;
    std::string_view rest = journal;
    while (const std::optional<FileEdits> entry = UnpackEntry(rest)) {
        Merge(edits, *entry);
        length = journal.size() - rest.size();
    }
    return length;
}

} // namespace veyla::story
