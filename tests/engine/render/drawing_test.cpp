/*
 * Paints small scenes on a tiny screen and compares the pixels that come out, usually as rows of
 * letters read around the centre. Without a camera, one world unit is one pixel and the origin is
 * the middle of the screen, so the expected rows can be counted out by hand. Within a test each
 * screenshot builds on the changes before it, so the order of the steps matters. The last test
 * makes random changes instead, and checks that pictures repainted in part equal pictures painted
 * whole.
 */
#include "render_fixture.h"

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/render/gpu/compositor.h"
#include "engine/render/light.h"

namespace veyla {
namespace {

// Full channels only, so that an unblended fill matches the letters r, g and b of Middle()
// exactly.
constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

/// Draws whatever the test says, in any space.
class Sketch : public Drawable {
public:
    Sketch(DrawSpace space, std::function<void(DrawList&)> draw) : space(space), draw(std::move(draw)) {}

    DrawSpace Space() const override { return space; }
    void Draw(DrawList& list) override { draw(list); }

private:
    DrawSpace space;
    std::function<void(DrawList&)> draw;
};

class DrawingTest : public RenderTest {
protected:
    explicit DrawingTest(int width = 64, int height = 48) : RenderTest(width, height) {
        // One step passes red to green, green to blue and blue to red. With _Times at 2 the
        // picture goes two steps, so red ends as blue. A uniform that was never set is 0 and gives
        // the single step.
        Write("shaders/Turn.glsl", R"(uniform int _Times;
            void main() { vec4 c = texture(_MainTex, uv); fragColor = _Times == 2 ? c.gbra : c.brga; })");
        Write("shaders/Mirror.glsl", "void main() { fragColor = texture(_MainTex, vec2(1.0 - uv.x, uv.y)); }");
    }

    static void Fill(DrawSpace space, Rect area, Color color) {
        // The lambda holds copies, because it is called when the screen is painted, long after
        // Fill() has returned.
        NewObject().Add<Sketch>(space, [=](DrawList& list) { list.AddFill(area, {color}); });
    }

    // Four different pixels, so that every flip and quarter turn gives a different picture. The
    // initialiser runs after the base class has started the engine, which the library needs.
    Sprite corners = SpriteLibrary::Add("corners", Picture({"rg", "bw"}));
};

TEST_F(DrawingTest, SpritesAreScaledMirroredAndTurned) {
    SpriteRenderer& renderer = Show({.sprite = corners});
    renderer.GetObject().SetScale({2, 1});
    EXPECT_EQ(Middle(6, 2), (Rows{".rrgg.", ".bbww."}));
    renderer.GetObject().SetScale({-1, 1});
    EXPECT_EQ(Middle(2, 2), (Rows{"gr", "wb"}));
    // The flip and the negative scale cancel out, which leaves the plain picture to be turned. A
    // quarter turn anticlockwise then takes the green top right corner to the top left.
    renderer.flipX = true;
    renderer.GetObject().SetRotation(90);
    EXPECT_EQ(Middle(2, 2), (Rows{"gw", "rb"}));
}

TEST_F(DrawingTest, ASizeIsFilledBySlicesOrByTiles) {
    // Centred on a half, 5 by 3 covers x from -2 to 3 and y from -1 to 2, which are whole pixels.
    // Tiles start at the bottom left, so the cut ones are at the right and the top.
    SpriteRenderer& renderer = Show({.sprite = corners, .size = Vec2(5, 3)}, {0.5f, 0.5f});
    EXPECT_EQ(Middle(6, 4), (Rows{".bwbwb", ".rgrgr", ".bwbwb", "......"}));
    // With a border of 1 the corners keep their size, while the edges stretch from 1 to 3 pixels
    // across and stay at 1 upwards. The middle of the picture is transparent and lets the black
    // screen show.
    renderer.SetSprite(SpriteLibrary::Add("frame", Picture({"rgb", "y c", "bwr"}), {1, 1, 1, 1}));
    EXPECT_EQ(Middle(6, 4), (Rows{".rgggb", ".y...c", ".bwwwr", "......"}));
}

TEST_F(DrawingTest, LayerThenOrderThenAgeDecidesWhatIsInFront) {
    const Vec2 size(100, 100);
    // The order of -9 is the lowest of the four, so this one can only be in front because its
    // layer is compared first.
    SpriteRenderer& front = Show({.layer = SortingLayerNamed("Foreground"), .order = -9, .color = RED, .size = size});
    SpriteRenderer& high = Show({.order = 1, .color = GREEN, .size = size});
    Show({.color = WHITE, .size = size});
    SpriteRenderer& newest = Show({.color = BLUE, .size = size});
    EXPECT_EQ(Middle(2, 1), Rows{"rr"});
    // Each step takes away the sprite in front by another route: switched off, its object made
    // inactive, its object destroyed.
    front.SetEnabled(false);
    EXPECT_EQ(Middle(2, 1), Rows{"gg"});
    high.GetObject().SetActive(false);
    EXPECT_EQ(Middle(2, 1), Rows{"bb"});
    newest.GetObject().DestroyNow();
    EXPECT_EQ(Middle(2, 1), Rows{"ww"});
}

TEST_F(DrawingTest, ColoursBlendOrAdd) {
    Show({.color = RED, .size = Vec2(100)});
    SpriteRenderer& above = Show({.color = GREEN, .size = Vec2(100)});
    FadeTo(above, 0.25f, 0.1f);
    // The run is longer than the fade of 0.1, so alpha has reached 0.25. Red keeps 0.75 * 255 =
    // 191 and green gets 0.25 * 255 = 64, both rounded.
    Run(0.2);
    EXPECT_EQ(PixelAt(Renderer::Screenshot(), 0, 0), (Pixel{191, 64, 0, 255}));
    above.SetAlpha(1);
    above.shading = Shading::ADDITIVE;
    EXPECT_EQ(Middle(2, 1), Rows{"yy"});
}

TEST_F(DrawingTest, ClipsNestAndAChangedTextureIsShown) {
    Texture ink(1, 1, Texture::Format::ALPHA);
    NewObject().Add<Sketch>(DrawSpace::OVERLAY, [&](DrawList& list) {
        const Rect everywhere = Rect::Around({0, 0}, {20, 20});
        list.PushClip({{-3, -9}, {2, 9}});
        list.AddFill(everywhere, {RED});
        // Inside the outer clip, which ends at 2, only x from 0 to 2 is left of this one.
        list.PushClip({{0, -9}, {9, 9}});
        list.AddTexture(everywhere, ink, {0, 0, 1, 1}, {GREEN});
        list.PopClip();
        // Drawn after the inner clip is gone but under the outer one, so of -9 to -2 only the
        // pixel from -3 to -2 turns blue.
        list.AddFill({{-9, -9}, {-2, 9}}, {BLUE});
        list.PopClip();
    });
    EXPECT_EQ(Middle(8, 1), Rows{".brrrr.."});
    // The ink shows nothing until now, as its only pixel starts with no alpha. The draw list stays
    // the same, so the new contents of the texture alone must cause the repaint.
    ink.Write({0, 0, 1, 1}, std::array<std::uint8_t, 1>{255});
    EXPECT_EQ(Middle(8, 1), Rows{".brrgg.."});
}

TEST_F(DrawingTest, TheCameraMovesAndZoomsTheWorldOnly) {
    Camera& camera = NewObject().Add<Camera>(CameraSettings{.background = BLUE});
    camera.GetObject().SetLocalPosition({100, 0});
    // Half the screen is 24 pixels high, so a half height of 12 gives 2 pixels to a unit. The red
    // fill, 1 to 2 units right of the camera, lands on pixels 2 to 4 right of the centre, while
    // the green one stays where it was.
    camera.SetHalfHeight(12);
    Fill(DrawSpace::WORLD, {{101, -5}, {102, 5}}, RED);
    Fill(DrawSpace::SCREEN, {{-2, -5}, {-1, 5}}, GREEN);
    EXPECT_EQ(Middle(8, 1), Rows{"bbgbbbrr"});
    // One unit right and two up are 2 and 4 pixels from the centre at (32, 24). Screen positions
    // therefore count up from the bottom left corner.
    EXPECT_EQ(Camera::WorldToScreen({101, 2}), Vec2(34, 28));
    EXPECT_EQ(Camera::ScreenToWorld({0, 0}), camera.WorldBounds().min);

    // The newer camera takes over the screen with its own black background and its place at the
    // origin, yet Main() still gives the first one.
    Camera& second = NewObject().Add<Camera>(CameraSettings{.main = false});
    EXPECT_EQ(Middle(8, 1), Rows{"..g....."});
    EXPECT_EQ(Camera::Main().Get(), &camera);
    second.SetEnabled(false);
    EXPECT_EQ(Middle(8, 1), Rows{"bbgbbbrr"});
}

TEST_F(DrawingTest, EffectsChainOverAllButTheOverlay) {
    Object& camera = NewObject().Add<Camera>().GetObject();
    Fill(DrawSpace::OVERLAY, {{-3, -5}, {-2, 5}}, RED);
    Fill(DrawSpace::SCREEN, {{-2, -5}, {-1, 5}}, RED);
    Fill(DrawSpace::WORLD, {{-1, -5}, {0, 5}}, GREEN);
    // Before the effects the row is ".rg...", as the overlay comes later. Turn makes it ".gb...",
    // Mirror "...bg.", and the overlay's red is then put on the left, unturned and unmirrored.
    auto& turn = camera.Add<ShaderEffect>("Turn", false);
    auto& mirror = camera.Add<ShaderEffect>("Mirror");
    EXPECT_EQ(Middle(6, 1), Rows{"r..bg."});
    turn.material.Set("_Times", 2);
    mirror.SetEnabled(false);
    EXPECT_EQ(Middle(6, 1), Rows{"rbr..."});
    turn.SetEnabled(false);
    EXPECT_EQ(Middle(6, 1), Rows{"rrg..."});
}

TEST_F(DrawingTest, ABadShaderIsReportedOnceAndChangesNothing) {
    // The error is on the second line of this source, and the log has to say 2 whatever is
    // compiled ahead of it.
    Write("shaders/Broken.glsl", "void main() {\n    fragColor = nonsense;\n}");
    NewObject().Add<Camera>().GetObject().Add<ShaderEffect>("Broken");
    SpriteRenderer& renderer = Show({.sprite = corners});
    renderer.material = Material("Absent");
    EXPECT_EQ(Middle(2, 2), (Rows{"rg", "bw"}));
    // Forces another painting, which must neither log the errors again nor lose the sprite.
    renderer.flipY = true;
    EXPECT_EQ(Middle(2, 2), (Rows{"bw", "rg"}));
    EXPECT_EQ(errors.Take("shaders/Broken.glsl: 0:2"), 1u);
    EXPECT_EQ(errors.Take("shaders/Absent.glsl"), 1u);
}

TEST_F(DrawingTest, LitSpritesShowOnlyWhereLightFalls) {
    Camera& camera = NewObject().Add<Camera>();
    Show({.shading = Shading::LIT, .size = Vec2(100)});
    EXPECT_EQ(Middle(2, 1), Rows{".."});

    Light& light = NewObject().Add<Light>(LightSettings{.range = 20, .intensity = 2, .color = GREEN});
    // Offsets count from the centre with y up, whereas the lines of a screenshot count down, hence
    // the minus.
    const auto greenAt = [](int x, int y) { return PixelAt(Renderer::Screenshot(), 32 + x, 24 - y)[1]; };
    EXPECT_GT(greenAt(0, 0), greenAt(10, 0));
    EXPECT_GT(greenAt(10, 0), 0);
    EXPECT_EQ(greenAt(22, 0), 0);
    EXPECT_EQ(PixelAt(Renderer::Screenshot(), 32, 24)[0], 0);

    light.spotAngle = 60;
    // At this tilt the light shines down the screen: the point 8 below is lit, those 8 above and 8
    // to the side are outside the cone.
    light.tilt = 90;
    EXPECT_GT(greenAt(0, -8), 0);
    EXPECT_EQ(greenAt(0, 8), 0);
    EXPECT_EQ(greenAt(8, 0), 0);

    // One more than the range of 20, so not even the nearest point of the sprite is reached.
    light.GetObject().SetDepth(-21);
    EXPECT_EQ(Middle(2, 20), Rows(20, ".."));
    camera.ambient = WHITE;
    EXPECT_GE(greenAt(22, 0), 254);
}

TEST_F(DrawingTest, NothingIsPaintedForAChangeThatCannotBeSeen) {
    Renderer& renderer = Renderer::Current();
    SpriteRenderer& hidden = Show({.sprite = corners});
    EXPECT_TRUE(renderer.Draw());
    EXPECT_FALSE(renderer.Draw());

    // Opaque and larger than the screen, so nothing under it can be seen until its alpha drops.
    SpriteRenderer& curtain = Show({.order = 1, .size = Vec2(100)});
    EXPECT_TRUE(renderer.Draw());
    hidden.flipX = true;
    // A light changes nothing here, as neither sprite is shaded as lit.
    NewObject().Add<Light>();
    EXPECT_FALSE(renderer.Draw());
    curtain.SetAlpha(0.5f);
    EXPECT_TRUE(renderer.Draw());

    // Lit, only the light that falls on it counts, not the lights themselves.
    curtain.shading = Shading::LIT;
    Light& lamp = NewObject().Add<Light>(LightSettings{.range = 20, .intensity = 3, .color = GREEN});
    EXPECT_TRUE(renderer.Draw());
    // A black light adds nothing wherever it stands, so neither its arrival nor its move may cause
    // a painting.
    Light& dark = NewObject().Add<Light>(LightSettings{.range = 20, .intensity = 3, .color = BLACK});
    EXPECT_FALSE(renderer.Draw());
    dark.GetObject().SetLocalPosition({5, 3});
    EXPECT_FALSE(renderer.Draw());
    lamp.GetObject().SetLocalPosition({5, 3});
    EXPECT_TRUE(renderer.Draw());
}

class RepaintTest : public DrawingTest {
protected:
    RepaintTest() : DrawingTest(330, 190) {}

    // Reaches 5 past each edge of the 330 by 190 screen, so sprites and lamp also hang over the
    // border.
    static Vec2 Anywhere() { return {Random::Range(-170.0f, 170.0f), Random::Range(-100.0f, 100.0f)}; }

    static void Disturb(SpriteRenderer& renderer) {
        renderer.GetObject().SetLocalPosition(Anywhere());
        // A whole scale, as pixel art has, keeps a sprite that only moved with the world from being painted again.
        const float scale = Random::Range(1.0f, 25.0f);
        renderer.GetObject().SetScale(Vec2(Random::Range(0, 2) == 0 ? std::round(scale) : scale));
        renderer.GetObject().SetRotation(Random::Range(0, 3) == 0 ? Random::Range(0.0f, 360.0f) : 0);
        renderer.SetAlpha(Random::Range(0, 2) == 0 ? 1 : 0.5f);
        renderer.shading = static_cast<Shading>(Random::Range(0, 3));
        // Thirty sprites share five orders, so ties are certain and age has to settle them in a
        // partial repaint too.
        renderer.sortingOrder = Random::Range(0, 5);
    }
};

/// The picture moved by whole pixels, y up, with nothing where nothing was.
Texture Moved(const Texture& picture, glm::ivec2 by) {
    constexpr std::size_t PIXEL_BYTES = 4;
    Texture moved(picture.Width(), picture.Height());
    for (int line = 0; line < picture.Height(); ++line) {
        for (int x = 0; x < picture.Width(); ++x) {
            const int fromX = x - by.x;
            const int fromLine = line + by.y;
            if (fromX >= 0 && fromX < picture.Width() && fromLine >= 0 && fromLine < picture.Height()) {
                const std::size_t from = (static_cast<std::size_t>(fromLine) * picture.Width() + fromX) * PIXEL_BYTES;
                moved.Write({x, line, 1, 1}, picture.Pixels().subspan(from, PIXEL_BYTES));
            }
        }
    }
    return moved;
}

TEST_F(RepaintTest, PaintingOnlyWhatChangedGivesTheSamePictureAsPaintingAfresh) {
    Object& camera = NewObject().Add<Camera>(CameraSettings{.ambient = {0.2f, 0.2f, 0.2f}}).GetObject();
    // The two differ in what they declare: Turn keeps each pixel in its place, while Mirror shows
    // a change on the other side of the screen from where it was made.
    const std::array<Component*, 2> effects{&camera.Add<ShaderEffect>("Turn", false),
                                            &camera.Add<ShaderEffect>("Mirror")};
    Object& lamp = NewObject().Add<Light>(LightSettings{.range = 60, .intensity = 5}).GetObject();
    // Still lights, which a moving one's light is added to, and one of them red, so that the sums show.
    NewObject().Add<Light>(LightSettings{.range = 90, .intensity = 3});
    NewObject()
        .Add<Light>(LightSettings{.range = 40, .intensity = 1, .color = RED})
        .GetObject()
        .SetLocalPosition({40, 10});
    std::vector<SpriteRenderer*> sprites;
    for (int count = 0; count < 30; ++count) {
        Disturb(*sprites.emplace_back(&Show({.sprite = corners})));
    }
    Fill(DrawSpace::OVERLAY, {{-70, -50}, {10, 20}}, BLUE);

    Renderer::Screenshot();
    // Kept for the whole run and painted once per frame, so that its changes lead from one frame's
    // picture to the next. The window starts empty, so the first changes must cover the whole
    // picture.
    Compositor shown(Screen::Width(), Screen::Height());
    Texture window(Screen::Width(), Screen::Height());
    constexpr std::size_t PIXEL_BYTES = 4;
    const std::size_t ROW_BYTES = PIXEL_BYTES * Screen::Width();
    for (int frame = 0; frame < 60; ++frame) {
        // From none to six sprites change, and in every seventh frame none do, which leaves the
        // lamp, the camera and the effects to cause the repaint.
        for (int changes = frame % 7; changes > 0; --changes) {
            Disturb(*sprites[Random::Range(0, 30)]);
        }
        if (frame % 3 == 0) {
            lamp.SetLocalPosition(Anywhere());
        } else {
            // A step smaller than a cell of the light changes only some of the cells that it reaches.
            lamp.SetLocalPosition(lamp.LocalPosition() + Vec2(0.4f, -0.3f));
        }
        if (frame % 4 == 1) {
            // The world moves on the screen, often by less than a square, and at times alone.
            camera.SetLocalPosition(camera.LocalPosition() +
                                    Vec2(Random::Range(-40.0f, 40.0f), Random::Range(-9.0f, 9.0f)));
        }
        // Turn is on in frames 10 to 19, 30 to 39 and 50 to 59, Mirror in 20 to 35. That gives
        // stretches with neither, either one and both, and the switches between them.
        effects[0]->SetEnabled(frame / 10 % 2 == 1);
        effects[1]->SetEnabled(frame >= 20 && frame < 36);

        const Texture repainted = Renderer::Screenshot();
        // A new compositor has nothing to reuse and must paint everything, which makes it the
        // measure for the other two.
        Compositor fresh(repainted.Width(), repainted.Height());
        fresh.Paint(Renderer::Current().Gather());
        ASSERT_TRUE(std::ranges::equal(repainted.Pixels(), fresh.Picture().Read().Pixels())) << "frame " << frame;

        // A window that is given only the changes must show the same.
        shown.Paint(Renderer::Current().Gather());
        const PictureChanges changes = shown.TakeChanges();
        // The move comes first, because the boxes are places in the new picture. Moved afterwards,
        // their fresh pixels would be shifted as well.
        window = Moved(window, changes.moved);
        for (const PixelBox& box : changes.boxes) {
            for (int row = box.bottom; row < box.top; ++row) {
                const int line = repainted.Height() - 1 - row;
                const auto from =
                    repainted.Pixels().subspan(ROW_BYTES * line + PIXEL_BYTES * box.left, PIXEL_BYTES * box.Width());
                window.Write({box.left, line, box.Width(), 1}, from);
            }
        }
        ASSERT_TRUE(std::ranges::equal(repainted.Pixels(), window.Pixels())) << "window, frame " << frame;
    }
}

} // namespace
} // namespace veyla
