/*
 * Packs the frames of a picture's sprites into PNG pages and writes a JSON index that says where
 * each frame lies. Equal images are first reduced to one, then given places, and only then are the
 * pages painted and the sprites described from the same table of slots. That table holds pointers
 * into the drawn sprites, so these must stay put until the index is written.
 */
#include "baker/art/atlas.h"

#include "baker/art/picture.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace veyla::baker {

namespace {

/// The game reads a page when it first draws from it, so a small one costs no visible pause and little memory.
constexpr int PAGE_SIZE = 512;
// Clear pixels on each side of an image, so that a scaled draw does not pick up its neighbour.
constexpr int GAP = 1;

struct Slot {
    int page = 0;
    int x = 0;
    int y = 0;
};

// Compares what the pointers lead to, so an image must not change while it is a key.
struct ByContent {
    bool operator()(const Image* a, const Image* b) const {
        return std::tie(a->height, a->width, a->pixels) < std::tie(b->height, b->width, b->pixels);
    }
};

/// Equal images share a slot.
using Slots = std::map<const Image*, Slot, ByContent>;
using Images = std::vector<const Image*>;

/// A width that makes a single page about square.
int ShelfWidth(const Images& images) {
    double area = 0;
    int widest = 0;
    for (const Image* image : images) {
        area += (image->width + GAP) * (image->height + GAP);
        widest = std::max(widest, image->width + 2 * GAP);
    }
    // Room for the unused ends of shelves. For 100 images of 15 by 15 the area is 25600, its root
    // 160 and the shelf 192 wide. An image wider than PAGE_SIZE still gets a shelf that holds it.
    constexpr double SLACK = 1.2;
    return std::max(widest, std::min(PAGE_SIZE, static_cast<int>(std::sqrt(area) * SLACK)));
}

/// Lays the images on shelves, and gives the size of each page. They keep their order, so that the frames of one clip
/// lie on few pages.
std::vector<Area> Arrange(const Images& images, Slots& slots) {
    const int shelfWidth = ShelfWidth(images);
    std::vector<Area> pages;
    Slot next;
    for (const Image* image : images) {
        // The page's height already includes the gap below its tallest image, so the next shelf
        // starts right there.
        if (!pages.empty() && next.x + image->width + GAP > shelfWidth)
            next = {next.page, GAP, pages.back().height};
        // An image too tall for PAGE_SIZE gets a new page that grows to fit it, and later ones may
        // still stand beside it.
        if (pages.empty() || next.y + image->height + GAP > std::max(PAGE_SIZE, pages.back().height)) {
            next = {static_cast<int>(pages.size()), GAP, GAP};
            pages.emplace_back();
        }
        slots.at(image) = next;
        next.x += image->width + GAP;
        pages.back().width = std::max(pages.back().width, next.x);
        pages.back().height = std::max(pages.back().height, next.y + image->height + GAP);
    }
    return pages;
}

nlohmann::json Describe(const Sprite& sprite, const Slots& slots) {
    nlohmann::json frames = nlohmann::json::array();
    for (const Frame& frame : sprite.frames) {
        // Found by content, so a repeated frame gets the slot of its first copy.
        const Slot& slot = slots.at(&frame.image);
        frames.push_back({slot.page, slot.x, slot.y, frame.area.width, frame.area.height, frame.area.x, frame.area.y});
    }
    return {{"size", {sprite.width, sprite.height}},
            {"pivot", {sprite.pivot.x, sprite.pivot.y}},
            {"border", sprite.border},
            {"frames", frames}};
}

} // namespace

void BakePicture(Workspace& workspace, const std::string& source) {
    const std::vector<Sprite> sprites = DrawPicture(workspace, source, [](const std::string&, int) { return true; });
    Images distinct;
    Slots slots;
    for (const Sprite& sprite : sprites) {
        for (const Frame& frame : sprite.frames) {
            if (slots.try_emplace(&frame.image).second)
                distinct.push_back(&frame.image);
        }
    }

    nlohmann::json index;
    const std::vector<Area> pages = Arrange(distinct, slots);
    for (int number = 0; number < std::ssize(pages); ++number) {
        Image page(pages[number].width, pages[number].height);
        for (const auto& [image, slot] : slots) {
            if (slot.page == number)
                page.Paste(*image, slot.x, slot.y);
        }
        const std::string path = fmt::format("{}.{}.png", StemOf(source), number);
        workspace.Write(path, EncodePng(std::move(page)));
        index["pages"].push_back(path);
    }
    for (const Sprite& sprite : sprites)
        index["sprites"][sprite.name] = Describe(sprite, slots);
    workspace.Write(StemOf(source) + ".json", index.dump());
}

} // namespace veyla::baker
