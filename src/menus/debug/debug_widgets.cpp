/*
 * Builds two pieces shared by the debug panels: a wooden button with its action attached, and a
 * clipped, scrolling list.
 */
#include "menus/debug/debug_widgets.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"

namespace veyla::menus {

GenericButtonScript& AddDebugButton(Object& parent, const std::string& label, const Placement& placement,
                                    Callback<> onPressed) {
    auto& button = skin::AddButton(parent, label, placement, {.style = skin::ButtonStyle::WOOD, .textSize = 4.5f});
    button.SetButtonText(label);
    button.buttonPressedCallback.Connect(&button, std::move(onPressed));
    return button;
}

// Three nested objects share the work: the well draws the frame and scrolls, the view inside it
// masks, and the content holds the rows.
Object& AddDebugList(Object& parent, std::string name, const Placement& placement) {
    Object& well = skin::AddPanel(parent, std::move(name), placement, skin::INSET);
    Object& view = well.AddChild("View", Placement::Fill(2));
    view.Add<Mask>();
    Object& content = view.AddChild("Content", {.anchor = Anchor::TOP_EDGE});
    content.Add<VerticalLayout>(
        StackSettings{.spacing = 1, .childWidth = ChildSize::FILL, .childHeight = ChildSize::KEEP});
    // Lets the content grow with its rows, since its own placement gives it no height and the
    // scroll view moves it within the view.
    content.Add<ContentFitter>(ContentFitterSettings{.height = true});
    well.Add<ScrollView>(ScrollSettings{
        .content = content, .movementType = MovementType::CLAMPED, .scrollSensitivity = DEBUG_ROW_HEIGHT});
    return content;
}

} // namespace veyla::menus
