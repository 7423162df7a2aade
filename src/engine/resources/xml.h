#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veyla {

/// An XML element with all that is inside it.
struct Xml {
    static constexpr int MAX_DEPTH = 64;

    /// The document's root element, or nothing when the text is ill-formed or nested too deeply.
    /// External entities are never fetched.
    static std::optional<Xml> Parse(std::string_view text, std::string* error = nullptr);

    /// The first child element of that name, or null.
    const Xml* Child(std::string_view childName) const;
    std::optional<std::string> Attribute(std::string_view attributeName) const;

    std::string name;
    /// The character data directly inside the element.
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Xml> children;
};

} // namespace veyla
