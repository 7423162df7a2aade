#pragma once

#include "engine/core/service.h"
#include "engine/text/font.h"

#include <memory>
#include <string_view>

namespace veyla {

class FontFace;
class GlyphAtlas;
class LineBreaker;

/// The installed faces, opened when first used, and what is shared by all who set text in them.
class Fonts : public Service<Fonts> {
public:
    Fonts();
    ~Fonts() override;

    /// Throws `std::runtime_error`, with a line for the player, if the fonts are not installed.
    static void Require();

    /// Whose forms Chinese characters take in automatic fonts, for texts set from now on: "ja", "ko" and "zh-tw" have
    /// their own, and any other code gives the simplified ones.
    static void SetLanguage(std::string_view code);
    static FontRegion DefaultRegion();

    /// Throws like `Require`.
    static FontFace& Face(Font font);
    static LineBreaker& Breaker();
    static GlyphAtlas& Atlas();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace veyla
