#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veyla {

/// A fresh folder that is removed with all that is in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string PathOf(std::string_view name) const;

    /// Creates the folders on the way, too.
    void Write(std::string_view name, std::string_view bytes) const;
    /// Nothing when the file is missing.
    std::optional<std::string> Read(std::string_view name) const;

private:
    std::string path;
};

} // namespace veyla
