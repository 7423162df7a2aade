/*
 * Checks which object the pointer reaches and what that object then hears. The buttons append
 * their signals to one shared string, so its content shows both the events and their order. Later
 * tests drag a masked list to tell a click from a scroll and to follow the content as it glides,
 * stretches and springs back.
 */
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "ui_fixture.h"

namespace veyla {
namespace {

class PointerTargetTest : public UiTest {
protected:
    Button& NewButton(Object& parent, Vec2 position = {0, 0}) {
        Button& button = AddButton(parent, "Button", {.position = position, .size = {20, 20}}, {});
        button.onDown.Connect(&root, [this] { heard += "down "; });
        button.onUp.Connect(&root, [this] { heard += "up "; });
        button.onClick.Connect(&root, [this] { heard += "click "; });
        return button;
    }

    /// A view 40 high on a list 200 high that hangs from its top.
    ScrollView& NewScrollView() {
        Object& view = root.AddChild("View", {.size = {40, 40}});
        view.Add<Mask>();
        Object& content = view.AddChild("Content", {.anchor = Anchor::TOP_EDGE, .size = {0, 200}});
        return view.Add<ScrollView>(ScrollSettings{.content = content});
    }

    // Hands over what was heard and empties the record, so each check sees only the events since
    // the last one.
    std::string Heard() { return std::exchange(heard, ""); }

    std::string heard;
};

TEST_F(PointerTargetTest, UpGoesToThePressedButtonAndOnlyClicksOnIt) {
    Button& button = NewButton(root);
    // The icon lies on the button, so the first touch meets the icon. The press still belongs to
    // the button, and moving off the icon to (8, 8) does not spoil the click.
    AddImage(button.GetObject(), "Icon", {.size = {4, 4}});
    button.onEnter.Connect(&root, [this] { heard += "enter "; });
    button.onExit.Connect(&root, [this] { heard += "exit "; });
    Touch({0, 0});
    Touch({8, 8});
    Lift();
    Step();
    EXPECT_EQ(Heard(), "enter down up click exit ");
    Touch({0, 0});
    Touch({50, 0});
    Lift();
    // The finger left the button before it was lifted. The pressed button still gets its up, but
    // no click.
    EXPECT_EQ(Heard(), "enter down exit up ");
}

TEST_F(PointerTargetTest, TheSettingsOfAGroupAreIndependent) {
    // A group that is fully transparent still lets its buttons be pressed. Without interaction
    // down and up remain and only the click is lost.
    auto& group = root.Add<CanvasGroup>(CanvasGroupSettings{.alpha = 0});
    NewButton(root);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "down up click ");
    group.SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "down up ");
    group.SetBlocksPointer(false);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTargetTest, WhatIsDrawnOnTopTakesThePointer) {
    // Of two equal canvases the newer is on top, whichever was shown first.
    Object& holder = NewObject();
    holder.SetActive(false);
    Button& button = NewButton(AddCanvas(holder, "Older").GetObject());
    Canvas& newer = AddCanvas(World::SceneRoot(), "Newer");
    // The veil is transparent, yet it takes the pointer: what counts is the order of drawing, not
    // whether anything shows.
    Image& veil = AddImage(newer.GetObject(), "Veil", Placement::Fill(), {.color = CLEAR});
    holder.SetActive(true);
    const auto reachesButton = [&] { return Ui::TargetAt(OnScreen({0, 0})).Get() == &button; };
    EXPECT_FALSE(reachesButton());

    veil.GetObject().SetLayer(Layer::IGNORE_RAYCAST);
    EXPECT_TRUE(reachesButton());
    veil.GetObject().SetLayer(Layer::DEFAULT);
    // A canvas in SCREEN space stays below the button's canvas, however high its sorting order.
    newer.sortingOrder = 9;
    newer.SetSpace(DrawSpace::SCREEN);
    EXPECT_TRUE(reachesButton());
}

TEST_F(PointerTargetTest, OnlyWorldCanvasesMoveWithTheCamera) {
    NewObject("Camera", {.position = {200, 0}}).Add<Camera>();
    Button& fixed = NewButton(root);
    Button& inWorld = NewButton(AddCanvas(World::SceneRoot(), "Sign", {.space = DrawSpace::WORLD}).GetObject());
    EXPECT_EQ(Ui::TargetAt({640, 360}).Get(), &fixed);
    // One world unit is one pixel here, so with the camera at x 200 the world's origin appears at
    // 640 - 200 = 440.
    EXPECT_EQ(Ui::TargetAt({440, 360}).Get(), &inWorld);
}

TEST_F(PointerTargetTest, TwoFingersHoldTwoButtonsAndOneMayBeDestroyedMeanwhile) {
    Button& left = NewButton(root, {-50, 0});
    Button& right = NewButton(root, {50, 0});
    Touch({-50, 0}, 0);
    Touch({50, 0}, 1);
    EXPECT_TRUE(left.IsPressed() && right.IsPressed());
    left.GetObject().DestroyNow();
    // This is connected after the handler that records "up", so the up is still heard, but the
    // button is gone before its click. The left button, destroyed while held, hears nothing when
    // its finger lifts.
    right.onUp.Connect(&right, [&right] { right.GetObject().DestroyNow(); });
    Lift(0);
    Lift(1);
    EXPECT_EQ(Heard(), "down down up ");
}

TEST_F(PointerTargetTest, ADragScrollsCancelsTheClickAndGlidesOn) {
    ScrollView& scroll = NewScrollView();
    // The content spans y 20 to -180, with its centre at -80. This button therefore sits at 0 in
    // the view, and the next at -40, below the mask's edge at -20.
    NewButton(scroll.Content(), {0, 80});
    NewButton(scroll.Content(), {0, 40});
    Tap({0, -40});
    EXPECT_EQ(Heard(), "") << "masked away";
    Touch({0, 0});
    // One unit is too little to count as a drag, so the click survives.
    Touch({0, 1});
    Lift();
    EXPECT_EQ(Heard(), "down up click ");

    Touch({0, 0});
    Touch({3, 4});
    Touch({3, 8});
    // The full 8 units since the press are applied, not just those after the drag was recognised,
    // and the sideways 3 is ignored.
    EXPECT_EQ(scroll.Content().AnchoredPosition(), Vec2(0, 8));
    Lift();
    EXPECT_EQ(Heard(), "down up ");
    Run(4);
    EXPECT_GT(scroll.Content().AnchoredPosition().y, 20);
    EXPECT_EQ(scroll.Velocity(), Vec2(0));
}

TEST_F(PointerTargetTest, ContentStretchesAndSpringsBackButStopsForTheWheel) {
    ScrollView& scroll = NewScrollView();
    const auto y = [&] { return scroll.Content().AnchoredPosition().y; };
    Touch({0, 15});
    Touch({0, -15});
    // Pulled 30 past its top end, the content follows only part of the way.
    EXPECT_LT(y(), -5);
    EXPECT_GT(y(), -20);
    Lift();
    Run(1);
    EXPECT_NEAR(y(), 0, 0.02f);

    // The wheel goes to whatever is under the mouse, so the mouse is first moved over the view.
    Send(input::MouseMoved{OnScreen({0, 0})});
    Send(input::WheelTurned{-100});
    // The wheel stops dead at the end, 200 - 40 = 160, with no stretch.
    EXPECT_NEAR(y(), 160, 0.02f);
    // A position of 1 is the top, so 0.75 leaves (1 - 0.75) * 160 = 40, and scrolling up by 7
    // gives 33.
    scroll.SetNormalizedPosition(0.75f, VERTICAL);
    scroll.ScrollBy({0, 7});
    EXPECT_NEAR(y(), 33, 0.02f);
}

} // namespace
} // namespace veyla
