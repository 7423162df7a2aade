/*
 * Looks up and stores the record's texts by key, passing key and value through the same optional
 * scrambling. An entry is found again only with the encryptData it was stored with, because the
 * key is scrambled too.
 */
#include "story/saves/save_data.h"

#include "engine/text/unicode.h"

namespace veyla::story {

namespace {

/// Below 0x400, so that surrogates stay surrogates of their kind and scrambled text is still well-formed.
constexpr char16_t SCRAMBLING_UNIT = 0x81;

std::string Stored(std::string_view text, bool encryptData) {
    return encryptData ? SecureText::EncryptDecrypt(text) : std::string(text);
}

} // namespace

// XOR undoes itself, so one method serves both directions: "A" (0x41) becomes "À" (0xC0), and a
// second pass gives "A" again.
std::string SecureText::EncryptDecrypt(std::string_view text) {
    std::u16string units = unicode::ToUtf16(text);
    for (char16_t& unit : units) {
        unit ^= SCRAMBLING_UNIT;
    }
    return unicode::ToUtf8(units);
}

bool SaveData::HasKey(std::string_view key, bool encryptData) const {
    return saveStrings.contains(Stored(key, encryptData));
}

std::optional<std::string> SaveData::GetString(std::string_view key, bool encryptData) const {
    const auto found = saveStrings.find(Stored(key, encryptData));
    return found == saveStrings.end() ? std::nullopt : std::optional(Stored(found->second, encryptData));
}

void SaveData::SetString(std::string_view key, std::string_view value, bool encryptData) {
    saveStrings[Stored(key, encryptData)] = Stored(value, encryptData);
}

} // namespace veyla::story
