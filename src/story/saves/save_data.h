#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace veyla::story {

/// Keeps casual eyes out of the preference record. It is no protection against anyone who tries.
class SecureText {
public:
    /// Scrambles and unscrambles: every UTF-16 unit is XORed with one constant.
    static std::string EncryptDecrypt(std::string_view text);
};

/// A record from text to text. One holds the preferences, another the save files by name.
struct SaveData {
    bool HasKey(std::string_view key, bool encryptData) const;
    /// Nothing when the key is missing.
    std::optional<std::string> GetString(std::string_view key, bool encryptData) const;
    void SetString(std::string_view key, std::string_view value, bool encryptData);

    bool operator==(const SaveData&) const = default;

    std::map<std::string, std::string> saveStrings;
};

} // namespace veyla::story
