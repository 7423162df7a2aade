/*
 * Resolves sprite names to frame records in the sprite library and answers questions about them. A
 * sprite is just a pointer to such a record, so copies are cheap and share its cached answers.
 * Size and bounds come from the record alone, whereas whatever goes through `Atlas` may load a
 * page.
 */
#include "engine/render/sprite.h"

#include "engine/core/strings.h"

#include "engine/render/sprite_library.h"

namespace veyla {
namespace {

constexpr char FRAME_MARK = '#';

// The part after the mark is an index from 0, so "walk#3" is the fourth entry of "walk". A part
// that does not parse, or an index past the end, gives null.
const SpriteData* FindFrame(std::string_view name) {
    const std::size_t mark = name.find(FRAME_MARK);
    const std::optional<std::size_t> index =
        mark == std::string_view::npos ? 0 : ParseNumberAs<std::size_t>(name.substr(mark + 1));
    if (!index) {
        return nullptr;
    }
    const std::vector<SpriteData>* frames = SpriteLibrary::Find(name.substr(0, mark));
    return frames && *index < frames->size() ? &(*frames)[*index] : nullptr;
}

} // namespace

Sprite::Sprite(std::string_view name) : data(name.empty() ? nullptr : FindFrame(name)) {
    if (!data && !name.empty()) {
        SpriteLibrary::ReportMissing(name);
    }
}

bool Sprite::Exists(std::string_view name) {
    return FindFrame(name) != nullptr;
}

std::vector<Sprite> Sprite::Frames(std::string_view name) {
    const std::vector<SpriteData>* frames = SpriteLibrary::Find(name);
    if (!frames) {
        SpriteLibrary::ReportMissing(name);
        return {};
    }
    return std::vector<Sprite>(frames->begin(), frames->end());
}

const SpriteData& Sprite::Data() const {
    // Serves the empty sprite: zero size and no page, so the getters need no null check of their
    // own.
    static const SpriteData NOTHING;
    return data ? *data : NOTHING;
}

const std::string& Sprite::Name() const {
    return Data().name;
}

Vec2 Sprite::Size() const {
    return Data().size;
}

Vec2 Sprite::Pivot() const {
    return Data().pivot / glm::max(Size(), Vec2(1));
}

SpriteBorder Sprite::Border() const {
    return Data().border;
}

Rect Sprite::Bounds() const {
    return {-Data().pivot, Size() - Data().pivot};
}

Rect Sprite::DrawnBounds() const {
    const Vec2 min = RegionOffset() - Data().pivot;
    return {min, min + Vec2(Region().width, Region().height)};
}

PixelRect Sprite::Region() const {
    return Data().region;
}

Vec2 Sprite::RegionOffset() const {
    return Data().offset;
}

Vec2 Sprite::AtlasSize() const {
    const Texture* atlas = Atlas();
    return atlas ? Vec2(atlas->Width(), atlas->Height()) : Vec2(0);
}

const Texture* Sprite::Atlas() const {
    const Texture* atlas = Data().page ? data->page->Pixels() : nullptr;
    // A region that reaches outside its picture counts as having no pixels.
    return atlas && atlas->Contains(data->region) ? atlas : nullptr;
}

bool Sprite::IsOpaque() const {
    const Texture* atlas = Atlas();
    // Kept in the shared record, so the pixels are scanned once. Without an atlas nothing is kept
    // and the answer is false.
    if (atlas && !data->opaque) {
        data->opaque = atlas->IsOpaque(data->region);
    }
    return atlas && *data->opaque;
}

bool Sprite::IsMiddleOpaque() const {
    const Texture* atlas = Atlas();
    if (atlas && !data->middleOpaque) {
        const SpriteBorder border = Border();
        PixelRect middle = data->region;
        middle.x += RoundToInt(border.left);
        // Atlas rows run from the top down, so the top border moves y.
        middle.y += RoundToInt(border.top);
        middle.width -= RoundToInt(border.left + border.right);
        middle.height -= RoundToInt(border.top + border.bottom);
        // Borders wider than the region give a negative width, which `Contains` refuses: 16 less
        // 10 and 10 is -4.
        data->middleOpaque = atlas->Contains(middle) && atlas->IsOpaque(middle);
    }
    return atlas && *data->middleOpaque;
}

} // namespace veyla
