#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace veyla {

struct SpriteData;

/// The edges of a nine-slice picture that keep their size, in art pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A named picture in an atlas. A cheap value, good for as long as the engine lives; the empty sprite has
/// no size and draws nothing.
///
/// A name converts to its sprite, so `renderer.SetSprite("house/bed")` reads as it should. An unknown name
/// logs one error, however often it is asked for, and gives the empty sprite; so, silently, does "".
/// Frame 3 of an animated picture is called "actors/cat/walk#3"; the bare name gives its first frame.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
    explicit Sprite(const SpriteData& data) : data(&data) {}

    /// Whether the name is a sprite's. Logs nothing.
    static bool Exists(std::string_view name);
    /// The frames of an animated picture, in order; a still picture is its own only frame.
    static std::vector<Sprite> Frames(std::string_view name);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// In art pixels, which are local units.
    Vec2 Size() const;
    /// The point that lies on its object's position, as a fraction of the size from the bottom left.
    Vec2 Pivot() const;
    SpriteBorder Border() const;
    /// What it covers when its pivot is at the origin.
    Rect Bounds() const;
    /// What its pixels cover when its pivot is at the origin: the bounds less the empty margins.
    Rect DrawnBounds() const;

    /// Where it lies in its atlas, which leaves out empty margins.
    PixelRect Region() const;
    /// Where the bottom left of that region lies within its size.
    Vec2 RegionOffset() const;
    Vec2 AtlasSize() const;
    /// The atlas's pixels, read from the disk on first use. Null when there are none.
    const Texture* Atlas() const;
    /// Whether nothing shows through its region. Reads the atlas.
    bool IsOpaque() const;
    /// Likewise for the part within its border.
    bool IsMiddleOpaque() const;

private:
    const SpriteData& Data() const;

    const SpriteData* data = nullptr;
};

} // namespace veyla
