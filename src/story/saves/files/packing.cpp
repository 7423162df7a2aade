/*
 * Writes numbers and byte strings into a buffer and reads them back in the same order. A sealed
 * block is a checksum, a length and the content; unsealing checks it and gives a reader of the
 * content alone. Readers only view the caller's buffer, which must outlive them.
 */
#include "story/saves/files/packing.h"

namespace veyla::story {

namespace {

constexpr int NUMBER_BYTES = 4;

/// FNV-1a. Its start value keeps a run of zeros, as a power failure can leave, from passing as an empty block.
std::uint32_t Checksum(std::string_view bytes) {
    constexpr std::uint32_t OFFSET_BASIS = 2166136261U;
    constexpr std::uint32_t PRIME = 16777619U;
    std::uint32_t hash = OFFSET_BASIS;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * PRIME;
    }
    return hash;
}

} // namespace

void Packer::Number(std::size_t value) {
    for (int index = 0; index < NUMBER_BYTES; ++index) {
        // Lowest byte first: 300 becomes 2c 01 00 00. Only the low 32 bits are written.
        content.push_back(static_cast<char>(value >> (8 * index)));
    }
}

void Packer::Bytes(std::string_view value) {
    Number(value.size());
    content += value;
}

std::string Packer::Seal() const {
    Packer block;
    block.Number(Checksum(content));
    block.Bytes(content);
    return std::move(block.content);
}

std::optional<Unpacker> Unpacker::Unseal(std::string_view& bytes) {
    Unpacker block(bytes);
    const std::size_t checksum = block.Number();
    const std::string_view content = block.Bytes();
    if (!block.IsSound() || checksum != Checksum(content)) {
        return std::nullopt;
    }
    // Moves the caller on to the next block, and only after the checks.
    bytes = block.content;
    return Unpacker(content);
}

std::size_t Unpacker::Number() {
    std::size_t value = 0;
    int shift = 0;
    for (const char byte : Take(NUMBER_BYTES)) {
        value |= std::size_t{static_cast<std::uint8_t>(byte)} << shift;
        shift += 8;
    }
    return value;
}

std::string_view Unpacker::Bytes() {
    return Take(Number());
}

std::string_view Unpacker::Take(std::size_t count) {
    if (count > content.size()) {
        isSound = false;
        // Dropping the rest makes later reads come up empty and ends loops that wait for `HasMore`
        // to turn false.
        content = {};
        return {};
    }
    const std::string_view taken = content.substr(0, count);
    content.remove_prefix(count);
    return taken;
}

} // namespace veyla::story
