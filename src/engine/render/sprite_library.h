#pragma once

#include "engine/core/service.h"
#include "engine/render/sprite.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace veyla {

class Json;

/// One picture file of an atlas.
struct AtlasPage {
    std::string file;
    bool wasRead = false;
    std::optional<Texture> texture;
    /// The frame in which its pixels were last asked for.
    std::int64_t lastUsed = 0;

    /// Reads the file unless it is in memory. Null, after one logged error, when it cannot be read.
    const Texture* Pixels();
};

/// One frame of a picture. Lengths are art pixels, y up.
struct SpriteData {
    std::string name;
    Vec2 size{0};
    Vec2 pivot{0};
    SpriteBorder border;
    /// Where the bottom left of `region` lies within `size`: the atlas leaves out empty margins.
    Vec2 offset{0};
    PixelRect region;
    AtlasPage* page = nullptr;
    mutable std::optional<bool> opaque;
    mutable std::optional<bool> middleOpaque;
};

/// Holds the sprites that have been asked for, with the other sprites of their atlases. Game code uses `Sprite`.
class SpriteLibrary : public Service<SpriteLibrary> {
public:
    /// The frames of the picture, or null. Logs nothing for a missing name.
    static const std::vector<SpriteData>* Find(std::string_view name);
    /// Logs that a name is missing, with the index in which it was looked for, unless that has been said before.
    static void ReportMissing(std::string_view name);
    /// Makes a sprite from pixels that the content does not hold. A name in use keeps its sprite.
    static Sprite Add(const std::string& name, Texture pixels, SpriteBorder border = {});

    /// Lets go of the pages unused for longest, once they take more than `PAGE_BUDGET`, but of none that was asked for
    /// in this frame.
    void Trim();

    /// In bytes.
    static constexpr std::size_t PAGE_BUDGET = 12 << 20;

private:
    friend struct AtlasPage;

    void ReadIndex(const std::string& file);
    SpriteData ReadFrame(const Json& sprite, const Json& frame, const Json& pageFiles);

    std::map<std::string, std::vector<SpriteData>, std::less<>> pictures;
    std::map<std::string, AtlasPage> pages;
    /// The pages in memory that can be read again.
    std::vector<AtlasPage*> pagesRead;
    std::set<std::string> indexesTried;
    /// Where the sprites of each index that was read begin, to say where a missing one was looked for.
    std::map<std::string, std::string> indexPlaces;
    std::set<std::string, std::less<>> reported;
};

} // namespace veyla
