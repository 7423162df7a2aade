/*
 * Launches the game at various screen sizes and compares the scales that sprites, canvases and
 * puzzles end up with against fixed figures. Where a test calls Launch, it does so before adding
 * the scalers, which work from the screen they find. The puzzle scalers with a scaleDest hold -1
 * until a Step has run, while canvas scale factors are read straight after the scaler is added.
 */
#include "framework/framework_test.h"
#include "framework/scaling/canvas_scalers.h"
#include "framework/scaling/device_detector.h"
#include "framework/scaling/perfect_pixel.h"

namespace veyla {
namespace {

using Scaling = FrameworkTest;

// Makes a new canvas on every call, so one test can try several scalers without one affecting the
// next. No Step runs before the factor is read, so a scaler that waited for the next frame would
// fail here.
template <class Scaler, class... Args>
float CanvasScaleWith(Args... args) {
    Canvas& canvas = AddCanvas(World::SceneRoot(), "Canvas");
    canvas.GetObject().Add<Scaler>(args...);
    return canvas.ScaleFactor();
}

TEST_F(Scaling, ArtPixelsAreWholeScreenPixelsAtEveryHeight) {
    struct Case {
        int height;
        float pixel;
        float chess;
        float furnace;
        float television;
    };
    // The scales do not simply grow with the height: twice the 4 of a 720 screen would be 8, yet
    // 1440 expects 9. Each kind of puzzle has its own column because they part ways, as at 1080
    // with 3, 5 and 4.
    for (const Case& expected : {Case{360, 2, 1, 1, 1}, {720, 4, 2, 3, 3}, {1080, 6, 3, 5, 4}, {1440, 9, 5, 6, 6}}) {
        SCOPED_TRACE(expected.height);
        Launch(expected.height * 16 / 9, expected.height);
        const Object& image = NewObject().Add<ImageScalator>().GetObject();
        const Object& under = NewObject().Add<ImageScalatorUnder>().GetObject();
        const Object& furnace = NewObject().Add<ScalePuzzleFurnace>().GetObject();
        const auto& chess = NewObject().Add<ScalePuzzleShaturanga>();
        EXPECT_EQ(chess.scaleDest, -1);
        Step();

        EXPECT_EQ(Camera::View().Direction(image.Scale()), Vec2(expected.pixel));
        EXPECT_EQ(under.Scale(), Vec2(expected.pixel));
        EXPECT_EQ(NewCanvas().Scale(), Vec2(expected.pixel));
        EXPECT_EQ(AddPixelCanvas(World::SceneRoot(), "Chat", CanvasOrder::CHAT).ScaleFactor(), expected.pixel);
        EXPECT_EQ(CanvasPixelScaler::Scale(), expected.pixel);
        EXPECT_EQ(chess.scaleDest, expected.chess);
        EXPECT_EQ(furnace.Scale().x, expected.furnace);
        EXPECT_EQ(CanvasScaleWith<CanvasScalatorPuzzleTV>(), expected.television);
    }
}

TEST_F(Scaling, TheLastOverrideThatAppliesWinsAndOutlivesItsScene) {
    Launch(1920, 1080);
    Object& object = NewObject();
    const auto& camera = object.Add<Camera>();
    // List order decides, not the largest height. At 1080 the entries for 720, 1080 and 900 apply
    // and 1081 does not, so the last match is {900, 3, 8}. Its 8 gives the camera a half height of
    // 1080 / 2 / 8 = 67.5, and its 3 is what Scale() returns after the scene change.
    object.Add<PerfectPixel>(PixelScaleSettings{.overrides = {{720, 2, 2}, {1080, 5, 4}, {900, 3, 8}, {1081, 9, 9}}});
    EXPECT_EQ(camera.HalfHeight(), 67.5f);
    Scenes::Define({1, "Empty", [](Object&) {}});
    Scenes::Load(1);
    Step();
    EXPECT_EQ(PerfectPixel::Scale(), 3);
    EXPECT_EQ(CanvasScaleWith<CanvasScalator>(1), 4);
    EXPECT_NEAR(CanvasScaleWith<CanvasScalatorPuzzleTV>(CanvasScalatorPuzzleTV::Board()), 3.909f, 0.001f);

    // A custom board fills the screen, whole scale or not.
    const auto& custom = NewObject().Add<ScaleCustomPuzzle>();
    EXPECT_EQ(custom.scaleDest, -1);
    Step();
    EXPECT_NEAR(custom.scaleDest, 1080.0f / 280, 0.001f);
    EXPECT_EQ(custom.GetObject().Scale(), Vec2(custom.scaleDest));
}

TEST_F(Scaling, PhysicalSizeDecidesTheDeviceAndTheMenuScale) {
    struct Case {
        int width;
        int height;
        float dpi;
        bool isPhone;
        float menu;
        float exit;
        float exitStep;
    };
    // Height alone does not make a phone: 1920x1124 at 270 dpi is about 8.2 inches across the
    // diagonal and is none, 1920x1125 at 290 dpi is about 7.7 and is one. A dpi of 0 counts as no
    // phone. Only the last row tells the exit canvas's real scale, 1.633, from its step, 2.
    const Case cases[] = {{1920, 1079, 0, false, 1, 1, 1},
                          {1920, 1080, 400, true, 1.5f, 1.25f, 1.25f},
                          {1920, 1124, 270, false, 1.5f, 1.25f, 1.25f},
                          {1920, 1125, 290, true, 2, 2, 2},
                          {2276, 1280, 560, true, 1.742f, 1.633f, 2}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.height);
        Launch(expected.width, expected.height, expected.dpi);
        EXPECT_EQ(DeviceDetector::IsPhone(), expected.isPhone);
        EXPECT_NEAR(CanvasScaleWith<MenuCanvasScalator>(), expected.menu, 0.001f);
        EXPECT_NEAR(ExitCanvasScalator::CanvasScale(), expected.exit, 0.001f);
        EXPECT_EQ(ExitCanvasScalator::GetScale(), expected.exitStep);
    }
}

TEST_F(Scaling, AFlexibleElementTakesItsShareOfTheScreen) {
    Object& element = NewCanvas().AddChild("Element", {.anchor = Anchor::TOP_LEFT});
    element.Add<FlexibleElement>(FlexibleArea{0.5f, 0.33f, 0.25f, 0.25f});
    // On a 1280x720 screen the offsets are 0.25 * 1280 = 320 and 0.25 * 720 = 180, and the width
    // is 0.5 * 1280 = 640. The height, 0.33 * 720 = 237.6, is cut to 59 whole art pixels of 4
    // screen pixels each, which makes 236.
    EXPECT_EQ(RectTransformExtension::GetScreenRect(element), (Rect{{320, 180}, {960, 180 + 59 * 4}}));
}

} // namespace
} // namespace veyla
