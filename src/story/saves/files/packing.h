#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veyla::story {

/// Writes the binary layout shared by the journal and the preference record: little-endian 32-bit numbers and
/// length-prefixed byte strings, sealed into blocks that carry their length and a checksum.
class Packer {
public:
    void Number(std::size_t value);
    void Bytes(std::string_view value);
    /// All that was written, as one block.
    std::string Seal() const;

private:
    std::string content;
};

/// Reads what `Packer` wrote. Past the end it gives zeros and empty strings and is no longer `IsSound`.
class Unpacker {
public:
    /// Takes one block off the front of `bytes`; nothing, and `bytes` untouched, when it is cut short or damaged.
    static std::optional<Unpacker> Unseal(std::string_view& bytes);

    std::size_t Number();
    std::string_view Bytes();
    bool HasMore() const { return !content.empty(); }
    bool IsSound() const { return isSound; }

private:
    explicit Unpacker(std::string_view content) : content(content) {}

    std::string_view Take(std::size_t count);

    std::string_view content;
    bool isSound = true;
};

} // namespace veyla::story
