#pragma once

#include "engine/core/component.h"

#include <string>

namespace veyla {

class Text;

/// The translation of an interface term. One that no table has is logged, and stands for itself.
std::string Localize(std::string_view term);

/// A chapter's name and number, "Chapter 3". Where the language's word for chapter holds `CHAPTER_NUMBER`, the number
/// goes there instead: "第NUM章" gives "第3章".
std::string LocalizeChapter(int number);
inline constexpr std::string_view CHAPTER_NUMBER = "NUM";

/// Keeps a text at the translation of a term, in the current language's font.
class LocalizedText : public Component {
public:
    /// With no term, only the font follows the language.
    LocalizedText(Handle<Text> text, std::string term);

    void SetTerm(std::string newTerm);

private:
    void Refresh();

    Handle<Text> text;
    std::string term;
};

/// Makes a label follow another term; an empty one frees it for texts of the caller's own.
void SetTerm(Text& label, std::string term);

} // namespace veyla
