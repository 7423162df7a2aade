/*
 * Covers the view of a scrolling list with pooled cells, and adds or removes whole rows at both
 * ends as the content moves. RefillCells empties the content and chooses the item to start from;
 * UpdateItems then measures the overhang at each end, and Adjust brings it within limits through
 * AddRow and RemoveRow. All of them share `itemTypeStart` and `itemTypeEnd`: the content's
 * children must stay in item order, one for each item in that range, or CellOf finds the wrong
 * cell.
 */
#include "chat/list/recycling_scroll_rect.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"

namespace veyla::chat {
namespace {

/// A row is removed once all of it lies this far outside the view.
constexpr float THRESHOLD = 100;
/// Rows are added this far ahead, so that a quick drag does not take the cells' end for the list's.
constexpr float LOOK_AHEAD = THRESHOLD / 2;

} // namespace

RecyclingScrollRect::RecyclingScrollRect(Handle<Object> content, Handle<ObjectPool> pool,
                                         const RecyclingSettings& recycling)
    : ScrollView(
          {.content = content, .horizontal = recycling.axis == HORIZONTAL, .vertical = recycling.axis == VERTICAL}),
      pool(pool), recycling(recycling) {}

void RecyclingScrollRect::RefillCells(int startIdx) {
    StopMovement();
    for (Object* cell : Content().Children())
        pool->Return(*cell);
    // In reverse with 50 items and a `startIdx` of 0, this gives 50: the range starts out empty at
    // the list's end, and rows are then added backwards from item 49.
    const int start = std::max(recycling.reverseDirection ? totalCount - startIdx : startIdx, 0);
    itemTypeStart = totalCount < 0 ? start : std::min(start, totalCount);
    // The range must begin at a row's first item, because AddRow and RemoveRow stop at multiples
    // of the column count. With 4 columns, item 6 becomes 4.
    itemTypeStart -= itemTypeStart % Columns();
    itemTypeEnd = itemTypeStart;
    ShiftContent(-Content().AnchoredPosition());
    if (IsRunning())
        UpdateBounds();
}

void RecyclingScrollRect::ClearCells() {
    totalCount = 0;
    RefillCells();
}

Handle<Object> RecyclingScrollRect::CellOf(int index) const {
    return index >= itemTypeStart && index < itemTypeEnd ? &Content().Child(index - itemTypeStart) : nullptr;
}

float RecyclingScrollRect::DistanceToEnd() {
    UpdateBounds();
    return Overhang(End::LAST, ViewBounds(), ContentBounds());
}

void RecyclingScrollRect::OnForcedScroll(float distance) {
    Content().SetAnchoredPosition(Content().AnchoredPosition() - TowardsEnd() * distance);
    UpdateBounds();
}

void RecyclingScrollRect::DoManualScroll(float value) {
    const float distance = -value * recycling.manualScrollSpeed / Content().WorldScale()[recycling.axis];
    // Where the content does not reach past the view, the overhang may be negative. Raising it to
    // 0 stops the scroll there and keeps the clamp's lower bound from exceeding its upper one.
    const float room = std::max(Overhang(distance > 0 ? End::LAST : End::FIRST, ViewBounds(), ContentBounds()), 0.0f);
    OnForcedScroll(std::clamp(distance, -room, room));
}

bool RecyclingScrollRect::UpdateItems(const Rect& view, const Rect& content) {
    if (!IsRunning())
        return false;
    const bool lastChanged = Adjust(End::LAST, Overhang(End::LAST, view, content));
    // Adjust stands before the `||`, so the first end is handled even if the last has changed. Its
    // overhang is still right then, since KeepCellsInPlace has held the other cells where they
    // were.
    return Adjust(End::FIRST, Overhang(End::FIRST, view, content)) || lastChanged;
}

void RecyclingScrollRect::BeginDrag(const PointerEvent& event) {
    const ScrollSettings usual;
    settings.elasticity = usual.elasticity;
    settings.decelerationRate = usual.decelerationRate;
    ScrollView::BeginDrag(event);
}

float RecyclingScrollRect::PullBack(float position, float target, float& speed, float seconds) const {
    // Without the bounce, each call closes the share `seconds` of the gap that is left, so 0.02 s
    // closes 2% of it, and `speed` stays as it was.
    return shouldBounce ? ScrollView::PullBack(position, target, speed, seconds) : Lerp(position, target, seconds);
}

float RecyclingScrollRect::Overhang(End end, const Rect& view, const Rect& content) const {
    const int axis = recycling.axis;
    // The low side is the last end of a vertical list, where y falls towards the end, but the
    // first end of a horizontal one.
    const bool isLowSide = (end == End::LAST) == (axis == VERTICAL);
    return isLowSide ? view.min[axis] - content.min[axis] : content.max[axis] - view.max[axis];
}

bool RecyclingScrollRect::Adjust(End end, float overhang) {
    const int cellsBefore = itemTypeEnd - itemTypeStart;
    // A grid's last row is completed first, whatever the distance.
    if (end == End::LAST && itemTypeEnd % Columns() != 0 && HasMore(end))
        AddRow(end);
    while (overhang < LOOK_AHEAD && HasMore(end))
        overhang += AddRow(end);
    // With rows of 30, an overhang of 135 loses one row, as 105 is still over 100, and then stops,
    // as 75 is not. Rows are added only below 50, so one just added is not removed at once. More
    // than a row's worth of cells must exist, so the list never empties itself here.
    while (itemTypeEnd - itemTypeStart > Columns() &&
           overhang - RowLength(*CellOf(end == End::LAST ? itemTypeEnd - 1 : itemTypeStart)) > THRESHOLD)
        overhang -= RemoveRow(end);
    return itemTypeEnd - itemTypeStart != cellsBefore;
}

float RecyclingScrollRect::AddRow(End end) {
    // A reference, so the loop's condition sees the index that ScrollCellIndex's argument has just
    // moved.
    const int& edge = end == End::LAST ? itemTypeEnd : itemTypeStart;
    const bool isNewRow = edge % Columns() == 0;
    float length = 0;
    do {
        Object& cell = pool->Take(Content());
        if (end == End::FIRST)
            cell.SetSiblingIndex(0);
        cell.Get<ScrollCell>()->ScrollCellIndex(end == End::LAST ? itemTypeEnd++ : --itemTypeStart);
        // Measured only after the cell shows its item, since its size may depend on it. Completing
        // a begun row adds no length: with 4 columns and an end of 6, items 6 and 7 join a row
        // already counted.
        length = isNewRow ? RowLength(cell) : 0;
    } while (edge % Columns() != 0 && HasMore(end));
    KeepCellsInPlace(end, length);
    return length;
}

float RecyclingScrollRect::RemoveRow(End end) {
    int& edge = end == End::LAST ? itemTypeEnd : itemTypeStart;
    float length = 0;
    // A partial last row goes as a whole: with 4 columns and an end of 10, items 9 and 8 are
    // removed and the end is 8.
    do {
        Object& cell = Content().Child(end == End::LAST ? Content().ChildCount() - 1 : 0);
        length = RowLength(cell);
        pool->Return(cell);
        edge += end == End::LAST ? -1 : 1;
    } while (edge % Columns() != 0);
    KeepCellsInPlace(end, -length);
    return length;
}

// The content grows away from its pivot, so a change at the pivot's end would move every other cell.
void RecyclingScrollRect::KeepCellsInPlace(End end, float growth) {
    // In a forward list, a row of 30 added at the first end moves the content 30 towards the
    // start; removing it passes -30 and undoes that.
    if ((end == End::LAST) == recycling.reverseDirection)
        ShiftContent(TowardsEnd() * (end == End::LAST ? growth : -growth));
}

bool RecyclingScrollRect::HasMore(End end) const {
    // A list without ends has more items both ways, so its indexes can fall below 0.
    return totalCount < 0 || (end == End::LAST ? itemTypeEnd < totalCount : itemTypeStart > 0);
}

int RecyclingScrollRect::Columns() const {
    return recycling.grid ? Content().Get<GridLayout>()->Columns() : 1;
}

float RecyclingScrollRect::RowLength(const Object& cell) const {
    const GridLayout* grid = recycling.grid ? Content().Get<GridLayout>() : nullptr;
    const float length =
        grid ? grid->CellSize().y + grid->Spacing().y : Layout::PreferredSize(cell, recycling.axis) + recycling.spacing;
    // Cells without a size must not make an endless list fill for ever.
    return std::max(length, 1.0f);
}

Vec2 RecyclingScrollRect::TowardsEnd() const {
    return recycling.axis == VERTICAL ? Vec2(0, -1) : Vec2(1, 0);
}

RecyclingScrollRect& BuildRecyclingList(Object& parent, std::string name, const Placement& placement,
                                        const RecyclingSettings& settings) {
    Object& view = parent.AddChild(std::move(name), placement);
    view.Add<Mask>();

    const bool isVertical = settings.axis == VERTICAL;
    const Anchor start = isVertical ? Anchor::TOP_EDGE : Anchor::LEFT_EDGE;
    const Anchor end = isVertical ? Anchor::BOTTOM_EDGE : Anchor::RIGHT_EDGE;
    Object& content = view.AddChild("Content", {.anchor = settings.reverseDirection ? end : start});
    if (settings.grid)
        content.Add<GridLayout>(*settings.grid);
    else if (isVertical)
        content.Add<VerticalLayout>(StackSettings{.spacing = settings.spacing, .childWidth = ChildSize::FILL});
    else
        content.Add<HorizontalLayout>(StackSettings{.spacing = settings.spacing, .childHeight = ChildSize::FILL});
    content.Add<ContentFitter>(ContentFitterSettings{.width = !isVertical, .height = isVertical});

    // The pool sits beside the content, not in it, because RefillCells and CellOf take every child
    // of the content for a cell.
    auto& pool = view.AddChild("Pool").Add<ObjectPool>(settings.cell);
    return view.Add<RecyclingScrollRect>(content, pool, settings);
}

} // namespace veyla::chat
