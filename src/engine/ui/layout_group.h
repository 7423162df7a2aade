#pragma once

#include "engine/text/text_style.h"
#include "engine/ui/layout.h"

namespace veyla {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Padding All(float width) { return {width, width, width, width}; }
};

/// Places the active children of its object. It takes over their anchors and positions, and leaves their pivots.
class LayoutGroup : public Component {
public:
    virtual float PreferredSize(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

protected:
    LayoutGroup(Padding padding, Alignment alignment) : padding(padding), alignment(alignment) {}

    std::vector<Object*> Members() const;
    float TotalPadding(int axis) const;
    /// The room inside the padding.
    float Room(int axis) const;
    /// Where content of that size starts, from the left or from the top.
    float StartOf(float contentSize, int axis) const;
    static void Put(Object& member, int axis, float start, float size);

private:
    void OnEnable() override { Layout::MarkChanged(GetObject()); }
    void OnResized() override { Layout::MarkChanged(GetObject()); }
    void OnChildrenChanged() override { Layout::MarkChanged(GetObject()); }

    Padding padding;
    Alignment alignment;
};

/// What size a stack gives its children on one axis.
enum class ChildSize {
    KEEP,
    PREFERRED, ///< See `Layout::PreferredSize`.
    FILL,      ///< All the room across the stack; an equal share of it along the stack.
};

struct StackSettings {
    float spacing = 0;
    Padding padding;
    Alignment alignment = Alignment::UPPER_LEFT;
    ChildSize childWidth = ChildSize::PREFERRED;
    ChildSize childHeight = ChildSize::PREFERRED;
};

/// One child after the other.
class StackLayout : public LayoutGroup {
public:
    float Spacing() const { return settings.spacing; }
    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

protected:
    StackLayout(int direction, const StackSettings& settings);

private:
    ChildSize SizingOn(int axis) const;
    float WishOf(const Object& member, int axis) const;

    int direction;
    StackSettings settings;
};

/// From the top down.
class VerticalLayout : public StackLayout {
public:
    explicit VerticalLayout(const StackSettings& settings = {}) : StackLayout(VERTICAL, settings) {}
};

/// From left to right.
class HorizontalLayout : public StackLayout {
public:
    explicit HorizontalLayout(const StackSettings& settings = {}) : StackLayout(HORIZONTAL, settings) {}
};

struct GridSettings {
    Vec2 cellSize{1, 1};
    Vec2 spacing{0, 0};
    /// 0 is as many as fit.
    int columns = 0;
    Padding padding;
    Alignment alignment = Alignment::UPPER_LEFT;
};

/// Equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    explicit GridLayout(const GridSettings& settings);

    Vec2 CellSize() const { return settings.cellSize; }
    Vec2 Spacing() const { return settings.spacing; }
    /// At least 1.
    int Columns() const;
    void SetColumns(int columns);
    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

private:
    GridSettings settings;
};

} // namespace veyla
