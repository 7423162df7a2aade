/*
 * Computes where the children of stacks and grids go and how much room they ask for. Each Arrange
 * handles one axis: it collects the members, finds where the content starts from its total size
 * and the alignment, and puts the members one by one. The column count of a grid can depend on its
 * width, so widths have to be arranged before heights.
 */
#include "engine/ui/layout_group.h"

namespace veyla {
namespace {

/// The length of `count` equal pieces with gaps between them.
float RunLength(int count, float piece, float gap) {
    // Three pieces of 10 with gaps of 2 take 3 * 12 - 2 = 34. Pieces of 0 leave just the gaps, and
    // no pieces take 0 rather than a negative gap.
    return count == 0 ? 0 : static_cast<float>(count) * (piece + gap) - gap;
}

int RowsFor(int cells, int columns) {
    // Rounds up, so 7 cells in 3 columns take 3 rows. The columns must be at least 1.
    return (cells + columns - 1) / columns;
}

} // namespace

std::vector<Object*> LayoutGroup::Members() const {
    std::vector<Object*> members = GetObject().Children();
    // Works on a copy of the child list, and the members stay in the order of siblings.
    std::erase_if(members, [](const Object* child) {
        const auto* element = child->Get<LayoutElement>();
        return !child->IsActiveSelf() || (element && element->IgnoresLayout());
    });
    return members;
}

float LayoutGroup::TotalPadding(int axis) const {
    return axis == HORIZONTAL ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::Room(int axis) const {
    return GetObject().Size()[axis] - TotalPadding(axis);
}

float LayoutGroup::StartOf(float contentSize, int axis) const {
    const float inset = axis == HORIZONTAL ? padding.left : padding.top;
    // The alignment's share of the spare room goes before the content: with room for 100, content
    // of 60 and a share of 0.5, it starts 20 inside the padding.
    return inset + (Room(axis) - contentSize) * LeadingShare(alignment, axis);
}

void LayoutGroup::Put(Object& member, int axis, float start, float size) {
    // Read before the anchor changes and written back after, so a member that was stretched keeps
    // its length on the other axis.
    Vec2 newSize = member.Size();
    newSize[axis] = size;
    member.SetAnchor(Anchor::TOP_LEFT);
    member.SetSizeDelta(newSize);
    Vec2 position = member.AnchoredPosition();
    // The position is that of the pivot, and y points up while starts count down. A start of 10, a
    // size of 40 and a pivot in the middle give x = 30 or y = -30.
    if (axis == HORIZONTAL)
        position.x = start + size * member.Pivot().x;
    else
        position.y = -start - size * (1 - member.Pivot().y);
    member.SetAnchoredPosition(position);
}

StackLayout::StackLayout(int direction, const StackSettings& settings)
    : LayoutGroup(settings.padding, settings.alignment), direction(direction), settings(settings) {}

float StackLayout::PreferredSize(int axis) const {
    const std::vector<Object*> members = Members();
    float size = 0;
    // Lengths add up along the stack; across it the largest member decides.
    for (const Object* member : members)
        size = axis == direction ? size + WishOf(*member, axis) : std::max(size, WishOf(*member, axis));
    if (axis == direction)
        size += RunLength(static_cast<int>(members.size()), 0, settings.spacing);
    return size + TotalPadding(axis);
}

void StackLayout::Arrange(int axis) {
    const std::vector<Object*> members = Members();
    const bool fills = SizingOn(axis) == ChildSize::FILL;
    if (axis != direction) {
        // Preferred widths stop at the room that there is, so that text wraps.
        const bool isCapped = axis == HORIZONTAL && SizingOn(axis) == ChildSize::PREFERRED && Room(axis) > 0;
        for (Object* member : members) {
            const float wish = fills ? Room(axis) : WishOf(*member, axis);
            const float size = isCapped ? std::min(wish, Room(axis)) : wish;
            Put(*member, axis, StartOf(size, axis), size);
        }
        return;
    }
    const float gaps = RunLength(static_cast<int>(members.size()), 0, settings.spacing);
    // Filled content takes the whole room, so it starts right at the padding whatever the
    // alignment.
    float start = StartOf(fills ? Room(axis) : PreferredSize(axis) - TotalPadding(axis), axis);
    for (Object* member : members) {
        // With room for 100, three members and a spacing of 5, the gaps take 10 and each member
        // gets 30. The loop runs only with members, so the count is not 0.
        const float size = fills ? (Room(axis) - gaps) / static_cast<float>(members.size()) : WishOf(*member, axis);
        Put(*member, axis, start, size);
        start += size + settings.spacing;
    }
}

ChildSize StackLayout::SizingOn(int axis) const {
    return axis == HORIZONTAL ? settings.childWidth : settings.childHeight;
}

float StackLayout::WishOf(const Object& member, int axis) const {
    // FILL also asks for the preferred size here, which is what the stack reports to its own
    // parent; Arrange works out the filled sizes itself.
    return SizingOn(axis) == ChildSize::KEEP ? member.Size()[axis] : Layout::PreferredSize(member, axis);
}

GridLayout::GridLayout(const GridSettings& settings)
    : LayoutGroup(settings.padding, settings.alignment), settings(settings) {}

int GridLayout::Columns() const {
    constexpr float ROUNDING = 0.001f;
    if (settings.columns > 0)
        return settings.columns;
    // Kept above 0, as it is a divisor.
    const float pitch = std::max(settings.cellSize.x + settings.spacing.x, ROUNDING);
    // The last column needs no gap after it, so one spacing is added to the room: for 100, with
    // cells of 30 and a spacing of 5, 105 / 35 gives 3. The rounding keeps an exact fit from
    // losing a column, and a room too narrow for one cell still gets 1.
    return std::max(1, static_cast<int>((Room(HORIZONTAL) + settings.spacing.x + ROUNDING) / pitch));
}

void GridLayout::SetColumns(int columns) {
    settings.columns = columns;
    Layout::MarkChanged(GetObject());
}

float GridLayout::PreferredSize(int axis) const {
    const int count = axis == HORIZONTAL ? Columns() : RowsFor(static_cast<int>(Members().size()), Columns());
    return RunLength(count, settings.cellSize[axis], settings.spacing[axis]) + TotalPadding(axis);
}

void GridLayout::Arrange(int axis) {
    const int columns = Columns();
    // Counts all columns, even if there are fewer members, so a short row starts where a full one
    // would.
    const float start = StartOf(PreferredSize(axis) - TotalPadding(axis), axis);
    const float pitch = settings.cellSize[axis] + settings.spacing[axis];
    int index = 0;
    for (Object* member : Members()) {
        // With 3 columns, index 7 is in column 1 of row 2, both counted from 0.
        const int place = axis == HORIZONTAL ? index % columns : index / columns;
        Put(*member, axis, start + static_cast<float>(place) * pitch, settings.cellSize[axis]);
        ++index;
    }
}

} // namespace veyla
