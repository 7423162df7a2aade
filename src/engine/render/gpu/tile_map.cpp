#include "engine/render/gpu/tile_map.h"

#include <algorithm>
#include <utility>

namespace veyla {
namespace {

int TilesFor(int pixels) {
    return (pixels + TileMap::TILE_SIZE - 1) / TileMap::TILE_SIZE;
}

/// The columns and rows that `box` touches.
PixelBox TilesUnder(const PixelBox& box) {
    if (box.IsEmpty()) {
        return {};
    }
    return {box.left / TileMap::TILE_SIZE, box.bottom / TileMap::TILE_SIZE, TilesFor(box.right), TilesFor(box.top)};
}

int Area(const PixelBox& box) {
    return box.Width() * box.Height();
}

bool Touch(const PixelBox& a, const PixelBox& b) {
    const PixelBox shared = Intersection(a, b);
    return shared.Width() >= 0 && shared.Height() >= 0;
}

/// Adds `box`, merged with those that it touches and, when the list is full, with the one that wastes least.
void Merge(std::vector<PixelBox>& boxes, PixelBox box) {
    const auto touches = [&](const PixelBox& other) { return Touch(box, other); };
    const auto wastesLess = [&](const PixelBox& a, const PixelBox& b) {
        return Area(Union(box, a)) - Area(a) < Area(Union(box, b)) - Area(b);
    };
    while (true) {
        auto partner = std::find_if(boxes.begin(), boxes.end(), touches);
        if (partner == boxes.end() && boxes.size() >= TileMap::MAX_DAMAGED_BOXES) {
            partner = std::min_element(boxes.begin(), boxes.end(), wastesLess);
        }
        if (partner == boxes.end()) {
            boxes.push_back(box);
            return;
        }
        box = Union(box, *partner);
        boxes.erase(partner);
    }
}

/// Adds `strip`, as a continuation of the box right below it if that is just as wide.
void Stack(std::vector<PixelBox>& boxes, const PixelBox& strip) {
    const auto below = std::ranges::find_if(boxes, [&](const PixelBox& other) {
        return other.top == strip.bottom && other.left == strip.left && other.right == strip.right;
    });
    if (below != boxes.end()) {
        below->top = strip.top;
    } else {
        boxes.push_back(strip);
    }
}

} // namespace

TileMap::TileMap(int width, int height)
    : screen{0, 0, width, height}, columns(TilesFor(width)), rows(TilesFor(height)), looks(IndexOf(0, rows)),
      previousLooks(looks.size()), firstShown(looks.size()) {}

void TileMap::Begin() {
    looks.swap(previousLooks);
    std::fill(looks.begin(), looks.end(), Signature());
    std::fill(firstShown.begin(), firstShown.end(), 0);
    layerCount = 0;
}

void TileMap::Add(const PixelBox& box, Signature look, bool covers, const TileMap* source) {
    const int layer = layerCount++;
    const PixelBox tiles = TilesUnder(Intersection(box, screen));
    for (int row = tiles.bottom; row < tiles.top; ++row) {
        for (int column = tiles.left; column < tiles.right; ++column) {
            const std::size_t index = IndexOf(column, row);
            if (const PixelBox tile = PixelsOf(column, row); covers && Intersection(tile, box) == tile) {
                looks[index] = Signature();
                firstShown[index] = layer;
            }
            looks[index].Add(look);
            if (source) {
                looks[index].Add(source->looks[index]);
            }
        }
    }
}

void TileMap::AddEach(std::span<const Signature> lookOfEach) {
    ++layerCount;
    for (std::size_t index = 0; index < looks.size(); ++index) {
        looks[index].Add(lookOfEach[index]);
    }
}

Signature TileMap::Whole() const {
    Signature whole;
    for (const Signature& look : looks) {
        whole.Add(look);
    }
    return whole;
}

std::vector<PixelBox> TileMap::Damage() const {
    std::vector<PixelBox> boxes;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (looks[IndexOf(column, row)] != previousLooks[IndexOf(column, row)]) {
                Merge(boxes, PixelsOf(column, row));
            }
        }
    }
    return boxes;
}

std::vector<PixelBox> TileMap::Exposed(int layer, const PixelBox& box) const {
    std::vector<PixelBox> parts;
    const PixelBox tiles = TilesUnder(Intersection(box, screen));
    for (int row = tiles.bottom; row < tiles.top; ++row) {
        PixelBox run;
        for (int column = tiles.left; column <= tiles.right; ++column) {
            if (column < tiles.right && firstShown[IndexOf(column, row)] <= layer) {
                run = Union(run, PixelsOf(column, row));
            } else if (!run.IsEmpty()) {
                Stack(parts, Intersection(std::exchange(run, {}), box));
            }
        }
    }
    return parts;
}

PixelBox TileMap::PixelsOf(int column, int row) const {
    const int left = column * TILE_SIZE;
    const int bottom = row * TILE_SIZE;
    return Intersection({left, bottom, left + TILE_SIZE, bottom + TILE_SIZE}, screen);
}

} // namespace veyla
