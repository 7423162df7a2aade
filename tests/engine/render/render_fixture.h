/*
 * Gives the rendering tests an engine with a small screen, a temporary content folder, and a way
 * to write and read pictures as letters. Picture() turns letters into a texture and Middle() turns
 * a screenshot back into letters, both through the same table, so what a test draws and what it
 * expects look alike.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

#include <string>
#include <vector>

namespace veyla {

/// Draws the picture through a shader of the test's content.
class ShaderEffect : public ScreenEffect {
public:
    // Pass false only for a shader that reads no pixel but the one it is colouring. One that
    // samples elsewhere, as a mirror does, needs true.
    explicit ShaderEffect(std::string shader, bool movesPixels = true)
        : material(std::move(shader)), movesPixels(movesPixels) {}

    const Material* EffectMaterial() override { return &material; }
    bool MovesPixels() const override { return movesPixels; }

    // Open to the tests, which set its uniforms between two screenshots.
    Material material;

private:
    bool movesPixels;
};

/// A small screen and a content folder of its own. Pictures are written as rows of letters, one to a colour.
class RenderTest : protected TempFolder, public EngineTest {
protected:
    // The folder is the first base, so its path exists when the engine is given it, and it is
    // removed only after the engine has ended.
    explicit RenderTest(int width = 64, int height = 48)
        : EngineTest({.width = width, .height = height, .contentFolders = {Path()}}) {}

    using Rows = std::vector<std::string>;
    using Pixel = std::array<std::uint8_t, 4>;

    // The first row is the top one. There must be at least one row, all as long as the first, and
    // a letter missing from the table throws.
    static Texture Picture(const Rows& rows) {
        Texture picture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                picture.Write({x, y, 1, 1}, COLORS.at(rows[y][x]));
            }
        }
        return picture;
    }

    static Pixel PixelAt(const Texture& picture, int x, int y) {
        Pixel pixel{};
        // Four bytes to a pixel, line after line from the top: on a screen 64 wide, (32, 24)
        // starts at 4 * (24 * 64 + 32) = 6272.
        std::copy_n(picture.Pixels().data() + pixel.size() * (y * picture.Width() + x), pixel.size(), pixel.begin());
        return pixel;
    }

    /// What the middle of the screen shows; '?' is any other colour.
    static Rows Middle(int width, int height) {
        const Texture shot = Renderer::Screenshot();
        Rows rows(height, std::string(width, '?'));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // On a 64 by 48 screen a middle of 6 by 2 starts at (29, 23). Even sizes put the
                // origin between the two central pixels.
                const Pixel pixel = PixelAt(shot, (shot.Width() - width) / 2 + x, (shot.Height() - height) / 2 + y);
                for (const auto& [letter, color] : COLORS) {
                    // Only an exact match counts, so a blended colour stays '?'.
                    rows[y][x] = color == pixel ? letter : rows[y][x];
                }
            }
        }
        return rows;
    }

    static SpriteRenderer& Show(const SpriteSettings& settings, Vec2 position = Vec2(0)) {
        Object& object = NewObject();
        object.SetLocalPosition(position);
        return object.Add<SpriteRenderer>(settings);
    }

private:
    // The blank is for transparent parts of pictures; an empty screen is opaque black and reads as
    // dots.
    static inline const std::map<char, Pixel> COLORS{
        {' ', {0, 0, 0, 0}},     {'.', {0, 0, 0, 255}},     {'r', {255, 0, 0, 255}},   {'g', {0, 255, 0, 255}},
        {'b', {0, 0, 255, 255}}, {'y', {255, 255, 0, 255}}, {'c', {0, 255, 255, 255}}, {'w', {255, 255, 255, 255}}};
};

} // namespace veyla
