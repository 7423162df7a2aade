/*
 * Checks that a scrolling list which keeps only a few cells for many items still shows the right
 * item in the right place. Build makes a list whose cells store the number the list hands them,
 * and FirstInView reads that number back from the cell in the view's corner. The tests scroll or
 * lengthen the list, step the engine so that it can react, and then compare the number or the
 * count of cells.
 */
#include "chat/list/recycling_scroll_rect.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace veyla::chat {
namespace {

constexpr Vec2 VIEW{90, 90};
constexpr float CELL = 30;

struct NumberedCell : Component, ScrollCell {
    void ScrollCellIndex(int newIndex) override { index = newIndex; }
    int index = -1;
};

Object& BuildCell(Object& parent) {
    Object& cell = parent.AddChild("Cell", {.size = Vec2(CELL)});
    cell.Add<NumberedCell>();
    return cell;
}

class RecyclingList : public EngineTest {
protected:
    RecyclingScrollRect& Build(RecyclingSettings settings, int count) {
        settings.cell = BuildCell;
        auto& list = BuildRecyclingList(AddCanvas(NewObject(), "Canvas").GetObject(), "List", {.size = VIEW}, settings);
        list.totalCount = count;
        list.RefillCells();
        return list;
    }

    /// The item in the view's top left corner.
    static int FirstInView(const RecyclingScrollRect& list) {
        // The probe lies one unit inside the corner, so it can't fall on an edge that two cells
        // share. A result of -1 means that no cell covers it, or that the cell was never numbered.
        const Rect view = list.GetObject().WorldRect();
        for (const Object* cell : list.Content().Children())
            if (cell->WorldRect().Contains({view.min.x + 1, view.max.y - 1}))
                return cell->Get<NumberedCell>()->index;
        return -1;
    }
};

TEST_F(RecyclingList, ItemsKeepTheirPlacesAsCellsComeAndGo) {
    struct Case {
        RecyclingSettings settings;
        int first, itemsInARow;
    };
    // Three cells fit along the view, so the reversed list of 1000 items starts with 997 in the
    // corner, ahead of 998 and 999.
    const Case cases[] = {{{}, 0, 1},
                          {{.axis = HORIZONTAL}, 0, 1},
                          {{.reverseDirection = true}, 997, 1},
                          {{.grid = GridSettings{.cellSize = Vec2(CELL), .columns = 3}}, 0, 3}};
    for (const Case& each : cases) {
        RecyclingScrollRect& list = Build(each.settings, 1000);
        const int direction = each.settings.reverseDirection ? -1 : 1;
        int row = 0;
        // The offsets add up to rows 0, 1, 41, 43, 13 and 0, so the list ends where it began. At
        // row 43 the grid must show item 0 + 43 * 3 = 129, and the reversed list 997 - 43 = 954.
        for (const int rows : {0, 1, 40, 2, -30, -13}) {
            list.OnForcedScroll(static_cast<float>(rows * direction) * CELL);
            Step();
            row += rows * direction;
            EXPECT_EQ(FirstInView(list), each.first + row * each.itemsInARow);
            EXPECT_LE(list.Content().ChildCount(), 12 * each.itemsInARow);
        }
    }
}

TEST_F(RecyclingList, AGridFillsItsLastRowAsItemsArrive) {
    RecyclingScrollRect& list = Build({.grid = GridSettings{.cellSize = Vec2(CELL), .columns = 3}}, 1);
    list.totalCount = 5;
    // No refill is asked for here: the step alone must complete the first row with two cells and
    // start a second row with the other two.
    Step();
    EXPECT_EQ(list.Content().ChildCount(), 5);
    list.ClearCells();
    EXPECT_FALSE(list.GetFirstItem());
}

} // namespace
} // namespace veyla::chat
