#pragma once

#include "engine/core/object_pool.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"

#include <optional>

namespace veyla::chat {

/// What a list asks of a component on each of its cells.
class ScrollCell {
public:
    virtual ~ScrollCell() = default;
    /// Shows that item. A reused cell is as its last item left it. The cell's preferred size is read afterwards.
    virtual void ScrollCellIndex(int index) = 0;
};

struct RecyclingSettings {
    /// Builds an object with a ScrollCell on it. Outside a grid, the cell is as long as it prefers to be, and as wide
    /// as the list.
    ObjectPool::Template cell;
    int axis = VERTICAL;
    /// The list rests against its end, and refills count from there.
    bool reverseDirection = false;
    float spacing = 0;
    /// Makes a vertical list a grid, filled a row at a time. It brings its own spacing.
    std::optional<GridSettings> grid;
    float manualScrollSpeed = 1;
};

/// A scrolling list of any length, of which only the cells in and near the view exist. It covers its view in every
/// frame, also after `totalCount` has grown. Make it with BuildRecyclingList.
class RecyclingScrollRect : public ScrollView {
public:
    RecyclingScrollRect(Handle<Object> content, Handle<ObjectPool> pool, const RecyclingSettings& recycling);

    /// The number of items; below 0, the list has no ends. Refill after lowering it.
    int totalCount = 0;
    /// Whether overshot content comes back on a spring, rather than slowly and evenly.
    bool shouldBounce = true;

    /// Shows the items afresh, from `startIdx` on; in reverse, all but the last `startIdx`. An inactive list does so
    /// when it is next active.
    void RefillCells(int startIdx = 0);
    void ClearCells();

    /// The cell of that item, if it exists.
    Handle<Object> CellOf(int index) const;
    /// The first cell that exists, if any.
    Handle<Object> GetFirstItem() const { return CellOf(itemTypeStart); }
    /// How far the cells that exist reach past the view's end.
    float DistanceToEnd();
    /// Moves the content by that many units towards the list's end.
    void OnForcedScroll(float distance);
    /// The same towards the start, in screen pixels times `manualScrollSpeed`, and never past an end.
    void DoManualScroll(float value);

private:
    enum class End { FIRST, LAST };

    bool UpdateItems(const Rect& view, const Rect& content) override;
    void BeginDrag(const PointerEvent& event) override;
    float PullBack(float position, float target, float& speed, float seconds) const override;

    /// How far `content` reaches past `view` at that end.
    float Overhang(End end, const Rect& view, const Rect& content) const;
    bool Adjust(End end, float overhang);
    /// Each gives the length that the content has gained or lost.
    float AddRow(End end);
    float RemoveRow(End end);
    void KeepCellsInPlace(End end, float growth);
    bool HasMore(End end) const;
    int Columns() const;
    float RowLength(const Object& cell) const;
    Vec2 TowardsEnd() const;

    Handle<ObjectPool> pool;
    RecyclingSettings recycling;
    /// The items that have cells: from the first up to, but not including, the second.
    int itemTypeStart = 0;
    int itemTypeEnd = 0;
};

/// A masked list that fills the placement. Its content has a layout group: a GridLayout if the settings ask for a grid.
RecyclingScrollRect& BuildRecyclingList(Object& parent, std::string name, const Placement& placement,
                                        const RecyclingSettings& settings);

} // namespace veyla::chat
