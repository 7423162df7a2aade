/*
 * Loads sprite indexes and atlas pages on demand and keeps them by name. A lookup turns the rows
 * of a JSON index into frame records that point to pages; a page's PNG is not read until its
 * pixels are asked for. Records stay, since sprites point to them, while `Trim` may drop a page's
 * pixels and `Pixels` reads them again. These pointers rely on map entries not moving when others
 * are added.
 */
#include "engine/render/sprite_library.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/resources/content.h"

#include <algorithm>
#include <array>

namespace veyla {
namespace {

/// The numbers of a frame in an atlas's index.
enum FrameField : std::size_t { PAGE, X, Y, WIDTH, HEIGHT, OFFSET_X, OFFSET_Y };
// The order in the index file, which differs from that of `SpriteBorder`, so sides are picked by
// name.
enum BorderField : std::size_t { LEFT, TOP, RIGHT, BOTTOM };

std::string IndexFile(std::string_view name) {
    return "art/" + std::string(name) + ".json";
}

/// The indexes in which a picture may be listed: its own, then that of its sheet.
std::array<std::string_view, 2> Owners(std::string_view name) {
    // For "house/bed" these are "house/bed" and "house"; a name without a slash gives itself
    // twice. Both are views into the caller's characters, which must outlive them.
    return {name, name.substr(0, name.rfind('/'))};
}

} // namespace

const Texture* AtlasPage::Pixels() {
    lastUsed = Clock::Frame();
    if (!wasRead) {
        // Set before reading, so a file that fails is neither tried nor logged again.
        wasRead = true;
        texture = Texture::FromPng(Content::Read(file).value_or(""));
        if (texture) {
            // Pages made by `Add` do not get here, so `Trim` cannot drop pixels that no file could
            // restore.
            SpriteLibrary::Current().pagesRead.push_back(this);
        } else {
            Log::Error("{}: the picture is missing or is not a PNG file", file);
        }
    }
    return texture ? &*texture : nullptr;
}

const std::vector<SpriteData>* SpriteLibrary::Find(std::string_view name) {
    SpriteLibrary& self = Current();
    // A picture has an index of its own, or shares that of its sheet.
    for (const std::string_view owner : Owners(name)) {
        if (!self.pictures.contains(name)) {
            self.ReadIndex(IndexFile(owner));
        }
    }
    const auto found = self.pictures.find(name);
    return found != self.pictures.end() ? &found->second : nullptr;
}

void SpriteLibrary::ReportMissing(std::string_view name) {
    SpriteLibrary& self = Current();
    if (!self.reported.emplace(name).second) {
        return;
    }
    const std::string_view picture = name.substr(0, name.find('#'));
    for (const std::string_view owner : Owners(picture)) {
        if (const auto index = self.indexPlaces.find(IndexFile(owner)); index != self.indexPlaces.end()) {
            Log::Error("{}: there is no sprite called \"{}\" in its \"sprites\"", index->second, name);
            return;
        }
    }
    const auto [own, sheet] = Owners(picture);
    Log::Error("There is no sprite called \"{}\": the content folders hold no {}", name,
               own == sheet ? IndexFile(own) : fmt::format("{} and no {}", IndexFile(own), IndexFile(sheet)));
}

Sprite SpriteLibrary::Add(const std::string& name, Texture pixels, SpriteBorder border) {
    SpriteLibrary& self = Current();
    std::vector<SpriteData>& frames = self.pictures[name];
    if (frames.empty()) {
        SpriteData& frame = frames.emplace_back();
        frame.name = name;
        frame.size = Vec2(pixels.Width(), pixels.Height());
        frame.pivot = frame.size / 2.0f;
        frame.border = border;
        frame.region = {0, 0, pixels.Width(), pixels.Height()};
        // Marked as read, so `Pixels` does not look for a file of this name. The move comes last
        // because the lines above need the size.
        frame.page = &(self.pages[name] = {.file = name, .wasRead = true, .texture = std::move(pixels)});
    }
    return Sprite(frames.front());
}

void SpriteLibrary::Trim() {
    // Newest first, so the budget goes to the pages used last. With pages of 4 MiB, three make
    // exactly 12 MiB and stay; a fourth brings the sum to 16 and goes, unless this frame used it.
    std::ranges::sort(pagesRead, std::greater(), &AtlasPage::lastUsed);
    std::size_t bytes = 0;
    for (AtlasPage* page : pagesRead) {
        bytes += page->texture->Pixels().size();
        if (bytes > PAGE_BUDGET && page->lastUsed < Clock::Frame()) {
            page->texture.reset();
            page->wasRead = false;
        }
    }
    std::erase_if(pagesRead, [](const AtlasPage* page) { return !page->texture; });
}

void SpriteLibrary::ReadIndex(const std::string& file) {
    // The name goes in before the file is looked for, so a missing index is also checked just
    // once.
    if (!indexesTried.insert(file).second || !Content::Exists(file)) {
        return;
    }
    const Json index = Content::ReadJson(file);
    const std::string place = index["sprites"].IsNull() ? index.Place() : index["sprites"].Place();
    indexPlaces[file] = place.empty() ? file : place;
    for (const Json::Member& sprite : index["sprites"].Members()) {
        const std::vector<Json>& rows = sprite.value.Require("frames").Items();
        std::vector<SpriteData> frames;
        for (const Json& row : rows) {
            SpriteData frame = ReadFrame(sprite.value, row, index["pages"]);
            frame.name = rows.size() == 1 ? sprite.name : fmt::format("{}#{}", sprite.name, frames.size());
            frames.push_back(std::move(frame));
        }
        if (!frames.empty()) {
            // The first entry under a name stays: replacing its frames would leave sprites
            // pointing at freed records.
            pictures.try_emplace(sprite.name, std::move(frames));
        }
    }
}

// The index measures down from the top and records measure up from the bottom, so pivot and offset
// are flipped: in a height of 20, a region 12 high and 3 from the top lies 5 from the bottom.
// `region` keeps the atlas's downward y.
SpriteData SpriteLibrary::ReadFrame(const Json& sprite, const Json& frame, const Json& pageFiles) {
    SpriteData data;
    data.size = sprite.Require("size").ToVec2();
    const Vec2 pivot = sprite["pivot"].ToVec2(data.size / 2.0f);
    data.pivot = {pivot.x, data.size.y - pivot.y};
    const Json& border = sprite["border"];
    data.border = {border[LEFT].Float(), border[BOTTOM].Float(), border[RIGHT].Float(), border[TOP].Float()};
    data.region = {frame[X].Int(), frame[Y].Int(), frame[WIDTH].Int(), frame[HEIGHT].Int()};
    data.offset = {frame[OFFSET_X].Float(), data.size.y - frame[OFFSET_Y].Float() - frame[HEIGHT].Float()};
    if (data.region.width > 0 && data.region.height > 0) {
        const std::string& file = pageFiles[static_cast<std::size_t>(frame[PAGE].Int())].String();
        data.page = &pages[file];
        data.page->file = file;
    }
    return data;
}

} // namespace veyla
