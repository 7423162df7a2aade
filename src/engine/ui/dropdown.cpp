/*
 * Keeps the chosen index and its caption in step, and builds the list of options anew at each
 * opening. A click on the box opens the list; a click on a row or on the backdrop behind the rows
 * takes it down again. The list's handle is the only record of whether it is open.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas_group.h"

#include <limits>

namespace veyla {
namespace {

constexpr ButtonLook HOVERED_ROW{.tint = {0.75f, 0.75f, 0.75f}};

} // namespace

Dropdown::Dropdown(Handle<Text> caption, DropdownSettings settings) : caption(caption), settings(std::move(settings)) {
    onClick.Connect(this, &Dropdown::Open);
}

void Dropdown::SetValue(int index) {
    const int count = static_cast<int>(settings.options.size());
    // Without options the upper bound is 0 rather than -1, since std::clamp needs bounds in order.
    const int chosen = std::clamp(index, 0, std::max(count - 1, 0));
    caption->SetText(count > 0 ? settings.options[chosen] : "");
    if (std::exchange(settings.value, chosen) != chosen)
        onValueChanged.Emit(chosen);
}

void Dropdown::Open() {
    if (IsOpen())
        return;
    Object& box = GetObject();
    list = box.AddChild("List", Placement::Fill());
    // Has to be there before the window is asked for below: the walk through the masks stops at
    // this canvas, so masks around the box do not shrink the backdrop.
    list->Add<Canvas>(CanvasSettings{.sortingOrder = std::numeric_limits<int>::max()});

    // A click anywhere else on the screen closes the list.
    const Rect screen = LocalToScreen(*list).Inverse().Bounds(Mask::WindowOf(*list));
    // Added before the rows, so that they lie over it and get their own clicks.
    Object& backdrop = list->AddChild("Backdrop", {.position = screen.Centre(), .size = screen.Size()});
    PointerTarget::Of(backdrop).onClick.Connect(this, &Dropdown::Close);

    const int count = static_cast<int>(settings.options.size());
    const float height = box.Size().y;
    const float listHeight = static_cast<float>(count) * height;
    const bool fitsBelow = list->LocalRect().min.y - listHeight >= screen.min.y;
    // The rows keep their order either way. Three rows of height 20 lie at -20, -40 and -60 below
    // the box, or at 60, 40 and 20 above it.
    const float firstY = fitsBelow ? -height : listHeight;
    for (int index = 0; index < count; ++index)
        AddRow(index, firstY - static_cast<float>(index) * height);
}

void Dropdown::AddRow(int index, float y) {
    Button& row = AddButton(*list, "Option", {.anchor = Anchor::FILL, .position = {0, y}}, settings.background,
                            {.hovered = HOVERED_ROW, .pressed = HOVERED_ROW});
    AddText(row.GetObject(), "Label", Placement::Fill(), settings.text).SetText(settings.options[index]);
    row.onClick.Connect(this, [this, index] {
        // Closed first, so listeners to the new value find the list gone.
        Close();
        SetValue(index);
    });
}

void Dropdown::Close() {
    // The handle is cleared before the list is switched off, so a second call finds nothing to do.
    if (const Handle<Object> open = std::exchange(list, nullptr)) {
        open->SetActive(false);
        open->Destroy();
    }
}

Dropdown& AddDropdown(Object& parent, std::string name, const Placement& placement, const DropdownSettings& settings) {
    Object& box = AddImage(parent, std::move(name), placement, settings.background).GetObject();
    // The caption comes first because the dropdown writes the chosen option into it on creation.
    return box.Add<Dropdown>(AddText(box, "Caption", Placement::Fill(), settings.text), settings);
}

} // namespace veyla
