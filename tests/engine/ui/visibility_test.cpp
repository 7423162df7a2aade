/*
 * Checks what a player can see, both as the list from Ui::VisibleTexts and as pixels of a
 * screenshot. The list must leave out texts that are masked, off the screen, blank, disabled,
 * faded or covered. The picture tests compare red values, since one channel is enough for white
 * and red on black.
 */
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "ui_fixture.h"

namespace veyla {
namespace {

class VisibilityTest : public UiTest {
protected:
    // Takes a point in canvas units. The y is negated because the rows of the picture run from the
    // top down while canvas units run up.
    static int RedAt(const Texture& picture, Vec2 point) {
        const glm::ivec2 pixel(OnScreen({point.x, -point.y}));
        const int offset = (pixel.y * picture.Width() + pixel.x) * picture.BytesPerPixel();
        return picture.Pixels()[offset];
    }

    /// The red of the pixels that are not black, in reading order.
    static std::vector<int> Ink() {
        const Texture picture = Renderer::Screenshot();
        const auto pixels = picture.Pixels();
        std::vector<int> ink;
        for (size_t offset = 0; offset < pixels.size(); offset += picture.BytesPerPixel())
            if (pixels[offset] > 0)
                ink.push_back(pixels[offset]);
        return ink;
    }
};

TEST_F(VisibilityTest, ListsOnlyTheTextsThatCanBeSeen) {
    Object& window = root.AddChild("Window", {.size = {10, 40}});
    window.Add<Mask>();
    AddText(window, "Cut", {}, {.text = "灯自己又<color=#FFFFFF00>亮了</color>"});
    AddText(window, "Masked", {.position = {0, 40}}, {.text = "masked"});
    AddText(root, "Outside", {.position = {0, 200}}, {.text = "outside"});
    AddText(root, "Blank", {}, {.text = " "});
    AddText(root, "Inactive", {}, {.text = "inactive"}).GetObject().SetActive(false);
    AddText(root, "Disabled", {}, {.text = "disabled"}).SetEnabled(false);
    Object& fading = root.AddChild("Fading");
    AddText(fading, "Faded", {}, {.text = "faded"});
    FadeTo(fading.Add<CanvasGroup>(), 0, 0.5f);
    // The fade has only begun, so "Faded" still counts beside "Cut". After 0.6 seconds the fade of
    // 0.5 is over.
    EXPECT_EQ(Ui::VisibleTexts().size(), 2U);
    Run(0.6);

    const std::vector<VisibleText> texts = Ui::VisibleTexts();
    ASSERT_EQ(texts.size(), 1U);
    // The last two characters have an alpha of 0 and are not reported.
    EXPECT_EQ(texts[0].shown, "灯自己又");
    // The rectangle is cut to the window: 10 units by 4 are 40 pixels across, and one line of 6.5
    // is 26 high, around the middle at (640, 360).
    EXPECT_EQ(texts[0].screenRect, (Rect{{620, 347}, {660, 373}}));
}

TEST_F(VisibilityTest, OnlyOpaqueImagesInFrontOfAllOfATextHideIt) {
    AddImage(root, "Behind", Placement::Fill());
    AddText(root, "Label", {}, {.text = "The lamp"});
    Image& left = AddImage(root, "Left", {.position = {-50, 0}, .size = {100, 40}});
    // Each image covers one half of the text. One alone leaves the other half readable, and only
    // both together hide it.
    EXPECT_EQ(Ui::VisibleTexts().size(), 1U);
    AddImage(root, "Right", {.position = {50, 0}, .size = {100, 40}});
    EXPECT_EQ(Ui::VisibleTexts().size(), 0U);
    // Slightly transparent is enough to let the text count as visible again.
    left.SetAlpha(0.9f);
    EXPECT_EQ(Ui::VisibleTexts().size(), 1U);

    Object& front = AddCanvas(World::SceneRoot(), "Front", {.sortingOrder = 1}).GetObject();
    AddImage(front, "Fade", Placement::Fill(), {.color = BLACK, .blocksPointer = false});
    EXPECT_EQ(Ui::VisibleTexts().size(), 0U);
}

TEST_F(VisibilityTest, DrawsThroughGroupsMasksFillsAndButtonLooks) {
    Object& window = root.AddChild("Window", {.size = {20, 20}});
    window.Add<Mask>();
    window.Add<CanvasGroup>().SetAlpha(0.5f);
    AddImage(window, "Large", {.size = {60, 60}}).GetObject().Add<CanvasGroup>().SetAlpha(0.5f);
    AddImage(root, "Gauge", {.position = {50, 0}, .size = {10, 40}}, {.fillAmount = 0.25f, .fillFrom = Edge::TOP});
    AddButton(root, "Button", {.position = {-50, 0}, .size = {10, 10}}, {}, {.pressed = {.tint = {0.2f, 0, 0}}});
    Touch({-50, 0});

    const Texture picture = Renderer::Screenshot();
    // The alphas of nested groups multiply: 0.5 * 0.5 * 255 is about 64.
    EXPECT_NEAR(RedAt(picture, {9, 9}), 64, 1);
    // The image reaches to 30, but the mask ends at 10.
    EXPECT_EQ(RedAt(picture, {11, 9}), 0);
    // The gauge spans -20 to 20, and a quarter from the top fills 10 to 20. So 11 is inside and 9
    // is not.
    EXPECT_EQ(RedAt(picture, {50, 11}), 255);
    EXPECT_EQ(RedAt(picture, {50, 9}), 0);
    // The finger is still down, so the pressed tint applies: 0.2 * 255 = 51.
    EXPECT_NEAR(RedAt(picture, {-50, 0}), 51, 1);
}

TEST_F(VisibilityTest, TextLooksTheSameWhereverItIsMoved) {
    Object& label = AddText(root, "Label", {}, {.text = "The lamp 灯"}).GetObject();
    const std::vector<int> centred = Ink();
    EXPECT_GT(std::ranges::count(centred, 255), 20);
    // At 4 pixels a unit this is a move by 40.5 and 13.48 pixels. Equal ink means that the glyphs
    // are kept on whole pixels and not blurred between two.
    label.SetAnchoredPosition({10.125f, -3.37f});
    EXPECT_EQ(Ink(), centred);

    label.DestroyNow();
    // The scale of 4 gives world text the same pixel size as text on the canvas. The label had to
    // go first, or its pixels would be counted too.
    AddWorldText(NewObject("House", {.scale = Vec2(SCALE)}), "Sign", {.position = {7, 9}}, {.text = "The lamp 灯"});
    EXPECT_EQ(Ink(), centred);
}

} // namespace
} // namespace veyla
