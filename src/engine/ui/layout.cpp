/*
 * Collects the topmost objects that a change can affect and lays out their trees, one axis at a
 * time. MarkChanged only records a root; UpdateNow later rebuilds it, each object being fitted
 * first, then arranging its children, then passing on to them. Resizing a fitter or group can mark
 * it again, so updates run in rounds until nothing is left or the limit is reached.
 */
#include "engine/ui/layout.h"

#include "engine/core/log.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace veyla {
namespace {

/// A layout that changes sizes marks itself again and settles in the next round. One that never settles must not hang
/// the frame.
constexpr int MAX_ROUNDS = 8;

template <class T>
T* Enabled(const Object& object) {
    T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

void ArrangeTree(Object& object, int axis) {
    // The fitter goes before the group, which divides the size that the fitter sets.
    if (auto* fitter = Enabled<ContentFitter>(object))
        fitter->Fit(axis);
    if (auto* group = Enabled<LayoutGroup>(object))
        group->Arrange(axis);
    for (Object* child : object.Children())
        if (child->IsActiveSelf())
            ArrangeTree(*child, axis);
}

} // namespace

void Layout::UpdateNow() {
    std::vector<Handle<Object>>& changed = Current().changed;
    // The list is emptied before its roots are rebuilt, so whatever they mark waits for the next
    // round. Roots that have died since are skipped, and what is left after the last round stays
    // marked for the next update.
    for (int round = 0; round < MAX_ROUNDS && !changed.empty(); ++round)
        for (const Handle<Object>& root : std::exchange(changed, {}))
            if (root)
                Guarded([&] { Rebuild(*root); });
}

void Layout::Rebuild(Object& object) {
    ArrangeTree(object, HORIZONTAL);
    ArrangeTree(object, VERTICAL);
}

float Layout::PreferredSize(const Object& object, int axis) {
    // An element may set one axis only; the other then falls through to the group or the text.
    if (const auto* element = Enabled<LayoutElement>(object))
        if (const std::optional<float> size = element->Preferred(axis))
            return *size;
    if (const auto* group = Enabled<LayoutGroup>(object))
        return group->PreferredSize(axis);
    if (const auto* text = object.Get<Text>())
        return axis == HORIZONTAL ? text->PreferredWidth() : text->PreferredHeight();
    return object.Size()[axis];
}

void Layout::MarkChanged(Object& object) {
    Object* root = &object;
    // A child's new size can move its siblings and change what the parent asks for, so the climb
    // goes on as long as the parent has a running group.
    while (root->Parent() && Enabled<LayoutGroup>(*root->Parent()))
        root = root->Parent();
    if (!root->Get<LayoutGroup>() && !root->Get<ContentFitter>())
        return;
    std::vector<Handle<Object>>& changed = Current().changed;
    // Many changes under one root in a frame cost a single rebuild.
    if (std::ranges::find(changed, root, &Handle<Object>::Get) == changed.end())
        changed.emplace_back(root);
}

std::optional<float> LayoutElement::Preferred(int axis) const {
    return axis == HORIZONTAL ? settings.preferredWidth : settings.preferredHeight;
}

void LayoutElement::SetPreferredHeight(std::optional<float> height) {
    if (std::exchange(settings.preferredHeight, height) != height)
        Layout::MarkChanged(GetObject());
}

void ContentFitter::Fit(int axis) {
    if (!(axis == HORIZONTAL ? settings.width : settings.height))
        return;
    Object& object = GetObject();
    // Without content the preferred size would be the present size, and the margin would be added
    // again at each run: 100, 110, 120 with a margin of 10.
    const bool hasContent = object.Get<LayoutElement>() || object.Get<LayoutGroup>() || object.Get<Text>();
    if (hasContent)
        Layout::Resize(object, axis, Layout::PreferredSize(object, axis) + settings.margin[axis]);
}

void Layout::Resize(Object& object, int axis, float size) {
    constexpr float ROUNDING = 1e-4f;
    const float growth = size - object.Size()[axis];
    // A resize marks the object again, so tiny rounding differences would keep the rounds from
    // settling.
    if (std::abs(growth) < ROUNDING)
        return;
    Vec2 delta = object.SizeDelta();
    const Anchor anchor = object.GetAnchor();
    // Between anchors that lie apart, the delta is what the size has beyond their span. With a
    // span of 300 and a delta of -20 the size is 280; to reach 250 it grows by -30, and the delta
    // becomes -50.
    delta[axis] = anchor.min[axis] == anchor.max[axis] ? size : delta[axis] + growth;
    object.SetSizeDelta(delta);
}

} // namespace veyla
