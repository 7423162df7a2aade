#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace veyla {

enum class LineBreak : uint8_t { FORBIDDEN, ALLOWED, REQUIRED };

/// Finds where lines may break, by the Unicode rules. Korean breaks between words only.
class LineBreaker {
public:
    LineBreaker();
    ~LineBreaker();

    /// What holds before each unit of the text, and at its end.
    std::vector<LineBreak> Analyse(std::u16string_view text);

private:
    struct Rules;
    std::unique_ptr<Rules> rules;
};

} // namespace veyla
