#pragma once

#include "engine/core/math.h"
#include "engine/render/pixel_box.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace veyla {

/// A hash of everything that decides how something looks.
class Signature {
public:
    /// `value` must have no padding.
    template <typename T>
    Signature& Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        std::array<std::uint64_t, (sizeof(T) + sizeof(hash) - 1) / sizeof(hash)> words{};
        std::memcpy(words.data(), &value, sizeof(T));
        for (const std::uint64_t word : words) {
            hash = (hash ^ word) * MULTIPLIER;
            hash ^= hash >> FOLD_BITS;
        }
        return *this;
    }

    bool operator==(const Signature&) const = default;

private:
    static constexpr std::uint64_t MULTIPLIER = 0x9E3779B97F4A7C15;
    static constexpr int FOLD_BITS = 29;

    std::uint64_t hash = 1;
};

/// Keeps, for each small square of the screen, the signature of the layers that show there. Comparing two
/// frames tells what must be painted again; a layer that hides a square makes those behind it irrelevant.
///
/// The squares keep to an anchor, a point of the screen that moves with the world. Signatures hold what they show
/// as seen from the anchor, so where the world only moved, a square is compared with the one that showed the same
/// part of it the frame before.
class TileMap {
public:
    static constexpr int TILE_SIZE = 16;
    /// Each damaged box costs a pass over the quads, so more than this are merged.
    static constexpr std::size_t MAX_DAMAGED_BOXES = 16;

    TileMap(int width, int height);

    /// Starts the next frame, with the squares' corners a whole number of squares from `anchor`.
    void Begin(glm::ivec2 anchor = glm::ivec2(0));
    /// Adds the next layer, counting from 0. `look` must not depend on where the layer lies on the screen but as seen
    /// from the anchor; the part of each square that it covers is added here. A layer whose pixels also depend on the
    /// same pixels of another picture names that picture's map as `source`.
    void Add(const PixelBox& box, Signature look, bool covers, const TileMap* source = nullptr);
    /// Adds the next layer over the whole screen, with a look of its own in each square, row by row from the bottom
    /// left. It hides nothing.
    void AddEach(std::span<const Signature> lookOfEach);

    /// The signature of the whole frame.
    Signature Whole() const;
    /// Boxes round all that differs from the frame before, once that is moved as the anchor has. They do not
    /// overlap.
    std::vector<PixelBox> Damage() const;
    /// How far the anchor has moved since the frame before.
    glm::ivec2 Moved() const { return anchor - previousAnchor; }
    /// The parts of `box` in whose squares no later layer hides `layer`. They do not overlap.
    std::vector<PixelBox> Exposed(int layer, const PixelBox& box) const;

    int Columns() const { return columns; }
    int Rows() const { return rows; }
    /// The pixels of a square that lie on the screen.
    PixelBox PixelsOf(int column, int row) const;
    std::size_t IndexOf(int column, int row) const { return static_cast<std::size_t>(row) * columns + column; }
    /// As seen from the anchor.
    PixelBox FromAnchor(const PixelBox& box) const;

private:
    /// The columns and rows that `box` touches.
    PixelBox TilesUnder(const PixelBox& box) const;

    PixelBox screen;
    int columns;
    int rows;
    int layerCount = 0;
    glm::ivec2 anchor{0};
    glm::ivec2 previousAnchor{0};
    /// Where on the screen the square in column 0 and row 0 begins, now and the frame before.
    glm::ivec2 corner{0};
    glm::ivec2 previousCorner{0};
    std::vector<Signature> looks;
    std::vector<Signature> previousLooks;
    /// What each square shows before any layer: its own place.
    std::vector<Signature> bareLooks;
    /// For each square, the first layer that shows there.
    std::vector<int> firstShown;
};

} // namespace veyla
