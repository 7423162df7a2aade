#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace veyla {
namespace {

using LayoutTest = UiTest;

// Counts the calls of Arrange, one for each axis, to show whether a layout was run again.
class CountingLayout : public VerticalLayout {
public:
    void Arrange(int axis) override {
        ++passes;
        VerticalLayout::Arrange(axis);
    }

    int passes = 0;
};

TEST_F(LayoutTest, ACanvasCoversTheScreenAtItsScaleWhateverItsParent) {
    Object& holder = NewObject("Holder", {.position = {30, 40}, .scale = {2, 2}});
    Canvas& held = AddCanvas(holder, "Held");
    Object& corner = held.GetObject().AddChild("Corner", {.anchor = Anchor::BOTTOM_LEFT, .size = {10, 10}});
    held.SetScaleFactor(8);
    // The screen has 1280 by 720 pixels, which at 8 pixels a unit is 160 by 90. The position and
    // scale of the holder must not enter into it.
    EXPECT_EQ(held.GetObject().Size(), Vec2(160, 90));
    EXPECT_EQ(ScreenRect(corner), (Rect{{0, 0}, {80, 80}}));
}

TEST_F(LayoutTest, AFittedColumnFollowsItsWrappedTextsAndItsChildren) {
    Object& column = root.AddChild("Column", {.size = {24, 0}, .pivot = Vec2(0, 1)});
    column.Add<VerticalLayout>(StackSettings{.spacing = 1, .padding = Padding::All(2)});
    column.Add<ContentFitter>(ContentFitterSettings{.height = true});
    Text& first = AddText(column, "First", {}, {.text = "灯"});
    Object& second = column.AddChild("Second", {.size = {8, 10}});
    Step();
    // Padding 2 + 2, one line of 6.5, spacing 1 and the second child's 10 make 21.5.
    EXPECT_FLOAT_EQ(column.Size().y, 21.5f);

    first.SetText("灯自己又亮了");
    Layout::UpdateNow();
    // The padding leaves 24 - 4 = 20 for the text, so its six characters wrap into two lines of
    // 6.5.
    EXPECT_EQ(first.GetObject().Size(), Vec2(20, 13));
    // The pivot of the column is its top left corner. The centre of the child lies 2 + 4 = 6
    // across and 2 + 13 + 1 + 5 = 21 down.
    EXPECT_EQ(second.LocalPosition(), Vec2(6, -21));

    first.GetObject().SetActive(false);
    second.Add<LayoutElement>().SetPreferredHeight(30);
    Step();
    // An inactive child takes neither room nor spacing, which leaves 30 + 4.
    EXPECT_EQ(column.Size().y, 34);

    second.Destroy();
    Step();
    EXPECT_EQ(column.Size().y, 4);
}

TEST_F(LayoutTest, RebuildsWhatHasNeverBeenActive) {
    root.SetActive(false);
    Text& label = AddText(root, "Label", {}, {.text = "灯火"});
    label.GetObject().Add<ContentFitter>(ContentFitterSettings{.width = true, .height = true, .margin = {4, 0}});
    Layout::Rebuild(root);
    EXPECT_EQ(label.GetObject().Size(), Vec2(14, 6.5f));
    // An index past the end gives the place after the last character: half of the text's 10
    // across, and the top of the line at half of 6.5.
    EXPECT_EQ(label.CharacterPosition(99), Vec2(5, 3.25f));
}

TEST_F(LayoutTest, SettledLayoutIsLeftAlone) {
    Object& column = root.AddChild("Column", {.anchor = Anchor::TOP_EDGE});
    auto& layout = column.Add<CountingLayout>();
    column.Add<ContentFitter>(ContentFitterSettings{.height = true});
    Text& label = AddText(column, "Label", {}, {.text = "still", .size = 4.3f});
    Step();
    // The first Step has settled the layout, so counting starts here. The same text again and a
    // mere move must not cause a pass.
    layout.passes = 0;
    label.SetText("still");
    column.SetAnchoredPosition({3, 3});
    Step(3);
    EXPECT_EQ(layout.passes, 0);
}

TEST_F(LayoutTest, RowsShareTheirRoomAndGridsWrap) {
    Object& row = root.AddChild("Row", {.size = {100, 20}});
    row.Add<HorizontalLayout>(
        StackSettings{.spacing = 5, .childWidth = ChildSize::FILL, .childHeight = ChildSize::FILL});
    Object& grid = root.AddChild("Grid", {.size = {75, 50}, .pivot = Vec2(0, 1)});
    grid.Add<GridLayout>(GridSettings{.cellSize = {35, 10}, .spacing = {5, 2}});
    for (int i = 0; i < 3; ++i) {
        row.AddChild("Cell");
        grid.AddChild("Cell");
    }
    Step();
    // Two gaps of 5 leave 90 for three cells, 30 each. The centre of the third is at 85 from the
    // left edge, 35 from the middle.
    EXPECT_EQ(row.Child(2).Size(), Vec2(30, 20));
    EXPECT_EQ(row.Child(2).LocalPosition(), Vec2(35, 0));
    EXPECT_EQ(grid.Child(1).LocalPosition(), Vec2(57.5f, -5));
    // Two cells and a gap fill the width exactly, 35 + 5 + 35 = 75, so the third wraps to a row
    // centred at 10 + 2 + 5 = 17 down.
    EXPECT_EQ(grid.Child(2).LocalPosition(), Vec2(17.5f, -17));
    EXPECT_EQ(Layout::PreferredSize(grid, VERTICAL), 22);
}

} // namespace
} // namespace veyla
