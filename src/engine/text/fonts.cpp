/*
 * Matches a region and weight to an installed face and hands out the opened face, along with one
 * line breaker and one glyph atlas for all users. Most of the shared state is filled on demand:
 * the first search lists the system's fonts through fontconfig, Face opens a file when it is first
 * asked for, and Breaker loads its rules on its first call. An automatic region is replaced by the
 * default one before the search, which needs an exact match.
 */
#include "engine/text/fonts.h"

#include "engine/text/font_face.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/line_breaker.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <stdexcept>

namespace veyla {
namespace {

constexpr std::string_view FAMILY = "Noto Sans CJK";

struct RegionNames {
    FontRegion region;
    // The leading space makes the suffix match at the start of a word only.
    std::string_view familySuffix;
    std::string_view language;
};

constexpr std::array<RegionNames, 4> REGIONS{{{FontRegion::SIMPLIFIED_CHINESE, " SC", "zh"},
                                              {FontRegion::TRADITIONAL_CHINESE, " TC", "zh-tw"},
                                              {FontRegion::JAPANESE, " JP", "ja"},
                                              {FontRegion::KOREAN, " KR", "ko"}}};

struct InstalledFace {
    Font font;
    std::string path;
    int index = 0;
    // Held by pointer, so the face keeps its address when this entry is moved. The glyph atlas
    // uses that address in its keys.
    std::unique_ptr<FontFace> opened;
};

// The text belongs to the pattern and must be copied if it is to outlive the configuration. A
// missing property reads as empty.
const char* TextOf(const FcPattern* pattern, const char* property) {
    FcChar8* text = nullptr;
    const bool found = FcPatternGetString(pattern, property, 0, &text) == FcResultMatch;
    return found ? reinterpret_cast<const char*>(text) : "";
}

std::vector<InstalledFace> FindInstalledFaces() {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const FcFontSet* all = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
    std::vector<InstalledFace> faces;
    for (int i = 0; all != nullptr && i < all->nfont; ++i) {
        const std::string_view family = TextOf(all->fonts[i], FC_FAMILY);
        const std::string_view style = TextOf(all->fonts[i], FC_STYLE);
        // The prefix shuts out families such as "Noto Sans Mono CJK JP", and the style test drops
        // the other weights.
        if (!family.starts_with(FAMILY) || (style != "Regular" && style != "Bold"))
            continue;
        // A family whose suffix is not in REGIONS is listed as automatic. Neither Require nor Face
        // searches for that, so it is never picked.
        InstalledFace face{.font = {Font::Named(family).region, style == "Bold"},
                           .path = TextOf(all->fonts[i], FC_FILE)};
        // One collection file can hold several faces, so the path alone does not identify one.
        // Without this property the index stays 0.
        FcPatternGetInteger(all->fonts[i], FC_INDEX, 0, &face.index);
        faces.push_back(std::move(face));
    }
    return faces;
}

} // namespace

Font Font::Named(std::string_view name) {
    Font font{.bold = name.find("Bold") != std::string_view::npos};
    for (const RegionNames& names : REGIONS)
        if (name.find(names.familySuffix) != std::string_view::npos)
            font.region = names.region;
    return font;
}

struct Fonts::State {
    // The list is read again as long as it is empty, so fonts installed after a failure can still
    // be found. Once filled it does not change, which keeps the returned references valid.
    InstalledFace& Find(Font font) {
        if (faces.empty())
            faces = FindInstalledFaces();
        const auto found = std::ranges::find(faces, font, &InstalledFace::font);
        if (found == faces.end())
            throw std::runtime_error(fmt::format("The font {} is not installed (package fonts-noto-cjk)", FAMILY));
        return *found;
    }

    std::vector<InstalledFace> faces;
    FontRegion defaultRegion = FontRegion::SIMPLIFIED_CHINESE;
    std::unique_ptr<LineBreaker> breaker;
    GlyphAtlas atlas;
};

Fonts::Fonts() : state(std::make_unique<State>()) {}

Fonts::~Fonts() = default;

// Looks up all four regions in both weights, but opens none of the files.
void Fonts::Require() {
    for (const RegionNames& names : REGIONS)
        for (const bool bold : {false, true})
            Current().state->Find({names.region, bold});
}

void Fonts::SetLanguage(std::string_view code) {
    const auto* found = std::ranges::find(REGIONS, code, &RegionNames::language);
    // An unknown code goes back to the simplified forms instead of keeping the previous region.
    // The default is thus never automatic, which Face relies on.
    Current().state->defaultRegion = found == REGIONS.end() ? FontRegion::SIMPLIFIED_CHINESE : found->region;
}

FontRegion Fonts::DefaultRegion() {
    return Current().state->defaultRegion;
}

FontFace& Fonts::Face(Font font) {
    if (font.region == FontRegion::AUTOMATIC)
        font.region = DefaultRegion();
    InstalledFace& face = Current().state->Find(font);
    if (!face.opened)
        face.opened = std::make_unique<FontFace>(face.path, face.index);
    return *face.opened;
}

LineBreaker& Fonts::Breaker() {
    std::unique_ptr<LineBreaker>& breaker = Current().state->breaker;
    if (!breaker)
        breaker = std::make_unique<LineBreaker>();
    return *breaker;
}

GlyphAtlas& Fonts::Atlas() {
    return Current().state->atlas;
}

} // namespace veyla
