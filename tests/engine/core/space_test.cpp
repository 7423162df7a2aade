/*
 * Checks the arithmetic that turns local placement into world positions and rectangles, and the
 * rules for changing the tree. Expectations follow a change directly, with no step between, so
 * results must be current at once.
 */
#include "support/engine_test.h"

namespace veyla {
namespace {

using SpaceTest = EngineTest;

TEST_F(SpaceTest, ChildrenFollowAMirroredAndTurnedParent) {
    Object& parent = NewObject("Parent", {.position = {100, 0}, .scale = {-4, 4}});
    Object& child = parent.AddChild("Child", {.position = {10, 5}});
    // Scaled first, then moved: 100 + 10 * -4 = 60 and 0 + 5 * 4 = 20.
    EXPECT_EQ(child.WorldPosition(), Vec2(60, 20));

    parent.SetRotation(-270);
    EXPECT_EQ(parent.Rotation(), 90);
    // The scaled offset (-40, 20) turned by 90 degrees is (-20, -40), added to (100, 0).
    EXPECT_EQ(child.WorldPosition(), Vec2(80, -40));

    child.SetWorldPosition({100, 8});
    // The way back: offset (0, 8) turned by -90 degrees is (8, 0), divided by (-4, 4).
    EXPECT_EQ(child.LocalPosition(), Vec2(-2, 0));
}

TEST_F(SpaceTest, AnchorsFollowTheParentsRectangle) {
    Object& panel = NewObject("Panel", {.size = {100, 60}});
    Object& corner = panel.AddChild("Corner", {.anchor = Anchor::TOP_RIGHT, .position = {-2, -2}, .size = {10, 10}});
    Object& inside = panel.AddChild("Inside", Placement::Fill(5));
    // The panel's top right is (50, 30). The corner's own top right sits 2 inside it, at (48, 28).
    EXPECT_EQ(corner.WorldRect(), (Rect{{38, 18}, {48, 28}}));

    panel.SetSize({200, 60});
    panel.SetPivot({0.5f, 0});
    EXPECT_EQ(corner.WorldRect(), (Rect{{88, 48}, {98, 58}}));
    EXPECT_EQ(inside.WorldRect(), (Rect{{-95, 5}, {95, 55}}));

    corner.SetLocalPosition({0, 0});
    // The local position counts from the panel's pivot, the anchored one from its top right at
    // (100, 60).
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-100, -60));
}

TEST_F(SpaceTest, TheTreeCanBeSearchedAndReorderedButNotLooped) {
    Object& root = NewObject();
    Object& a = root.AddChild("A");
    Object& b = root.AddChild("B");
    Object& leaf = b.AddChild("Leaf");
    b.SetActive(false);
    EXPECT_EQ(root.Find("B/Leaf").Get(), &leaf);
    EXPECT_FALSE(root.Find("A/Leaf"));

    // An index past the end means the last place.
    a.SetSiblingIndex(99);
    EXPECT_EQ(root.Children(), (std::vector{&b, &a}));
    EXPECT_THROW(root.SetParent(leaf), std::logic_error);
}

} // namespace
} // namespace veyla
