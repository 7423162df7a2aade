/*
 * Tracks what shows in each 16-pixel square of the screen as a running hash, to find what changed
 * between two frames and which layers are hidden. Begin keeps the last frame's hashes and starts
 * new ones, and Add and AddEach mix in the layers from back to front. Damage and Exposed then read
 * the result, so they belong after the last layer. Hashes use positions relative to the anchor,
 * which lets a moved world match its former squares.
 */
#include "engine/render/gpu/tile_map.h"

#include <algorithm>
#include <utility>

namespace veyla {
namespace {

int TilesFor(int pixels) {
    // Rounds up: 16 pixels need one square, 17 need two.
    return (pixels + TileMap::TILE_SIZE - 1) / TileMap::TILE_SIZE;
}

int Area(const PixelBox& box) {
    return box.Width() * box.Height();
}

/// Whether they share pixels, or lie side by side and the box round both wastes no more than the smaller. Strips
/// along two edges, as a moving world leaves, stay apart.
bool BelongTogether(const PixelBox& a, const PixelBox& b) {
    const PixelBox shared = Intersection(a, b);
    if (shared.Width() > 0 && shared.Height() > 0) {
        return true;
    }
    // A width or height of 0 means a common edge or corner; this counts on Intersection giving a
    // negative one across a gap.
    const bool touch = shared.Width() >= 0 && shared.Height() >= 0;
    // Two 16x16 neighbours waste 0 and join. A 160x16 strip under a 16x144 one would waste 25600 -
    // 4864 = 20736, far more than 2304, so they stay apart.
    return touch && Area(Union(a, b)) - Area(a) - Area(b) <= std::min(Area(a), Area(b));
}

/// Adds `box`, merged with those that it belongs with and, when the list is full, with the one that wastes least.
void Merge(std::vector<PixelBox>& boxes, PixelBox box) {
    const auto touches = [&](const PixelBox& other) { return BelongTogether(box, other); };
    const auto wastesLess = [&](const PixelBox& a, const PixelBox& b) {
        return Area(Union(box, a)) - Area(a) < Area(Union(box, b)) - Area(b);
    };
    // A grown box may now belong with others, so the search starts again. Each round removes a box
    // from the list, so it ends, and a box is added only when it overlaps none.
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

// The extra column and row are needed because the first square may begin up to 15 pixels off the
// screen: 320 pixels take 21 columns, not 20. `looks` is sized from `columns` and `rows`, which
// must stay declared before it.
TileMap::TileMap(int width, int height)
    : screen{0, 0, width, height}, columns(TilesFor(width) + 1), rows(TilesFor(height) + 1), looks(IndexOf(0, rows)),
      previousLooks(looks.size()), firstShown(looks.size()) {}

void TileMap::Begin(glm::ivec2 newAnchor) {
    const auto firstCorner = [](int along) {
        // The second remainder keeps negative anchors in range. For -5 the rest is 11 and the
        // corner -5; for 5 the rest is 5 and the corner -11, one square before the anchor.
        const int rest = (along % TILE_SIZE + TILE_SIZE) % TILE_SIZE;
        return rest == 0 ? 0 : rest - TILE_SIZE;
    };
    previousAnchor = std::exchange(anchor, newAnchor);
    previousCorner = std::exchange(corner, glm::ivec2(firstCorner(anchor.x), firstCorner(anchor.y)));
    looks.swap(previousLooks);
    // A bare look depends only on the square's place relative to the anchor and its cut at the
    // screen's edge, so it is kept while the anchor stands still.
    if (bareLooks.empty() || anchor != previousAnchor) {
        bareLooks.resize(looks.size());
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                bareLooks[IndexOf(column, row)] = Signature().Add(FromAnchor(PixelsOf(column, row)));
            }
        }
    }
    looks = bareLooks;
    std::fill(firstShown.begin(), firstShown.end(), 0);
    layerCount = 0;
}

void TileMap::Add(const PixelBox& box, Signature look, bool covers, const TileMap* source) {
    // Counted even if the box lies off the screen, so that layer numbers keep matching the order
    // of the calls.
    const int layer = layerCount++;
    const PixelBox tiles = TilesUnder(Intersection(box, screen));
    for (int row = tiles.bottom; row < tiles.top; ++row) {
        const bool isEdgeRow = row == tiles.bottom || row == tiles.top - 1;
        for (int column = tiles.left; column < tiles.right; ++column) {
            const std::size_t index = IndexOf(column, row);
            // Only the squares along the edges can be cut by the box.
            const bool isEdge = isEdgeRow || column == tiles.left || column == tiles.right - 1;
            // An inner square lies wholly within the box, so two empty boxes stand for it and
            // compare as equal without the arithmetic.
            const PixelBox tile = isEdge ? PixelsOf(column, row) : PixelBox();
            const PixelBox part = isEdge ? Intersection(tile, box) : tile;
            if (covers && part == tile) {
                // Starting again from the bare look drops all layers behind, so changes in them no
                // longer damage this square.
                looks[index] = bareLooks[index];
                firstShown[index] = layer;
            }
            looks[index].Add(look);
            if (part != tile) {
                looks[index].Add(FromAnchor(part));
            }
            if (source) {
                // The same index must mean the same pixels, so `source` needs the same size and
                // anchor, and its layers must have been added already.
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
    // The square that showed the same part of the world lies this many squares further on in the frame before.
    const glm::ivec2 shift = (corner - anchor) / TILE_SIZE - (previousCorner - previousAnchor) / TILE_SIZE;
    std::vector<PixelBox> boxes;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const PixelBox tile = PixelsOf(column, row);
            if (tile.IsEmpty()) {
                continue;
            }
            const int before = column + shift.x;
            const int rowBefore = row + shift.y;
            // A square whose counterpart lay outside the map has nothing to compare with and
            // counts as changed.
            const bool isSame = before >= 0 && before < columns && rowBefore >= 0 && rowBefore < rows &&
                                looks[IndexOf(column, row)] == previousLooks[IndexOf(before, rowBefore)];
            if (!isSame) {
                Merge(boxes, tile);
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
        // Goes one column past the end, so that a run reaching the last column is closed too.
        for (int column = tiles.left; column <= tiles.right; ++column) {
            if (column < tiles.right && firstShown[IndexOf(column, row)] <= layer) {
                run = Union(run, PixelsOf(column, row));
            } else if (!run.IsEmpty()) {
                // Rows are visited upwards, which lets Stack extend the box that ended just below.
                Stack(parts, Intersection(std::exchange(run, {}), box));
            }
        }
    }
    return parts;
}

PixelBox TileMap::PixelsOf(int column, int row) const {
    const int left = corner.x + column * TILE_SIZE;
    const int bottom = corner.y + row * TILE_SIZE;
    return Intersection({left, bottom, left + TILE_SIZE, bottom + TILE_SIZE}, screen);
}

PixelBox TileMap::FromAnchor(const PixelBox& box) const {
    return {box.left - anchor.x, box.bottom - anchor.y, box.right - anchor.x, box.top - anchor.y};
}

PixelBox TileMap::TilesUnder(const PixelBox& box) const {
    if (box.IsEmpty()) {
        return {};
    }
    // The right and top are exclusive. With a corner at -4, pixels 20 to 40 give 24 / 16 = 1 and
    // 44 rounded up to 3, so columns 1 and 2.
    return {(box.left - corner.x) / TILE_SIZE, (box.bottom - corner.y) / TILE_SIZE, TilesFor(box.right - corner.x),
            TilesFor(box.top - corner.y)};
}

} // namespace veyla
