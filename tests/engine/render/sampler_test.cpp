/*
 * Plays the sampler scene for a few frames in an engine of its own and compares the final pixels
 * between runs, to show that a picture depends on the seed and on nothing left by an earlier game.
 */
#include "render_fixture.h"
#include "sampler_scene.h"

namespace veyla {
namespace {

std::vector<std::uint8_t> PlayAndShoot(std::uint64_t seed) {
    constexpr int FRAMES = 20;
    const LoggedErrors errors;
    // Declared before the engine and so destroyed after it, which keeps the shader's folder there
    // for the whole game.
    const TempFolder content;
    content.Write("shaders/Wave.glsl",
                  "void main() { fragColor = texture(_MainTex, uv + vec2(sin(uv.y * 40.0) * 0.002, 0.0)); }");
    Engine engine({.width = 640, .height = 360, .seed = seed, .contentFolders = {content.Path()}});

    Texture wall(320, 180);
    wall.Write({0, 0, wall.Width(), wall.Height()}, std::vector<std::uint8_t>(wall.Pixels().size(), 200));
    BuildSamplerScene(World::SceneRoot(), SpriteLibrary::Add("wall", std::move(wall))).Add<ShaderEffect>("Wave");
    for (int frame = 0; frame < FRAMES; ++frame) {
        engine.Step();
    }
    const Texture shot = Renderer::Screenshot();
    return {shot.Pixels().begin(), shot.Pixels().end()};
}

TEST(SamplerScene, TheSameSeedGivesTheSamePictureInGamesRunOneAfterAnother) {
    const std::vector<std::uint8_t> first = PlayAndShoot(1);
    // Without this check the next would also pass if the seed had no effect.
    EXPECT_TRUE(PlayAndShoot(2) != first);
    EXPECT_TRUE(PlayAndShoot(1) == first);
}

} // namespace
} // namespace veyla
