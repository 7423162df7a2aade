/*
 * Runs the entries of a section's panel, from building their pictures and text to reacting to the
 * pointer. A click goes first to the controller, if one was added, and then out through the
 * signal. Focus and choice are separate looks: focus cross-fades two backgrounds, while choice
 * shows the icon and switches the language plugin. EntryPanel makes itself the controller of its
 * entries and switches their objects on and off as it opens and closes.
 */
#include "menus/common/entries.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"

#include "engine/ui/text.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/ui/skin.h"
#include "menus/common/menu_style.h"

namespace veyla::menus {
namespace {

constexpr float ICON_ROOM = 10;

} // namespace

void ItemContentMobile::OnCreate() {
    BindPointer(*this);
    // Before a panel can select it, which may be in the frame in which it is first shown.
    if (auto* languagePlugin = GetObject().Get<LanguageTextPlugin>())
        languagePlugin->Enabled();
}

// isActive is read just once, here, so it has to be set before the entry starts; changing it later
// neither dims nor restores anything.
void ItemContentMobile::OnStart() {
    constexpr float INACTIVE_ALPHA = 0.5f;
    constexpr float DIMMING_SECONDS = 0.1f;
    if (isActive)
        return;
    FadeTo(parts.backgroundImage, INACTIVE_ALPHA, DIMMING_SECONDS);
    if (auto* languagePlugin = GetObject().Get<LanguageTextPlugin>())
        languagePlugin->Disable();
}

void ItemContentMobile::DoRollOver() {
    ShowFocus(1);
    PlaySound(ROLL_OVER_SOUND, 1, ENTRY_PITCH);
}

// The alphas end up adding to 1: focus gives 0 and 1, losing it gives 1 and 0. An entry lacking
// either background is left as it is.
void ItemContentMobile::ShowFocus(float alpha) const {
    if (!parts.backgroundImage || !parts.backgroundImageSelected)
        return;
    FadeTo(parts.backgroundImage, 1 - alpha, SPEED);
    FadeTo(parts.backgroundImageSelected, alpha, SPEED);
}

void ItemContentMobile::DoClick() {
    // A blocked entry stays silent too, but still lights up under the pointer.
    if (isBlocked)
        return;
    if (controller)
        controller->OnClicked(GetObject());
    clicked.Emit();
    PlaySound(SELECT_SOUND);
}

void ItemContentMobile::ShowChosen(bool chosen) const {
    if (parts.icon) {
        FadeTo(parts.icon, chosen ? 1 : 0, SPEED);
        MoveXTo(parts.text->GetObject(), chosen ? ICON_ROOM / 2 : 0, SPEED, Space::ANCHORED).Eased(Ease::OUT_CIRC);
    }
    if (auto* languagePlugin = GetObject().Get<LanguageTextPlugin>())
        chosen ? languagePlugin->Select() : languagePlugin->Deselect();
}

// Both fades last equally long, so the object goes once the backgrounds are invisible. Unlike
// ShowFocus, this needs both images to exist.
void ItemContentMobile::Kill() {
    FadeTo(parts.backgroundImage, 0, SPEED);
    FadeTo(parts.backgroundImageSelected, 0, SPEED).OnComplete({&GetObject(), &Object::Destroy});
}

ItemContentMobile& AddEntry(Object& parent, std::string name, const Placement& placement, StartMenuItemID itemID,
                            const EntryFace& face) {
    constexpr float MARGIN = 3;
    constexpr Color UNSEEN = WHITE.WithAlpha(0);

    Object& entry = parent.AddChild(std::move(name), placement);
    ItemContentMobile::Parts parts{
        .backgroundImage = skin::AddPicture(entry, "Background", Placement::Fill(), "menus/items/entry"),
        .backgroundImageSelected = skin::AddPicture(entry, "Lit", Placement::Fill(), "menus/items/entry_lit", UNSEEN)};
    // The icon's room is taken off the width evenly on both sides. In an entry 100 wide the text
    // gets 84, with 8 free at each side; choosing the entry moves the text by 5, leaving 13 for
    // the icon and 3 on the right.
    const Vec2 margins{2 * MARGIN + (face.hasIcon ? ICON_ROOM : 0), MARGIN};
    parts.text = skin::AddLabel(entry, "Text", {.anchor = Anchor::FILL, .size = -margins}, face.term,
                                skin::BODY.Sized(face.textSize).Colored(palette::PAPER));
    if (face.hasIcon) {
        parts.icon = skin::AddIcon(entry, "check", {.anchor = Anchor::LEFT, .position = {MARGIN + 1, 0.5f}},
                                   palette::GLOW.WithAlpha(0));
    }
    return entry.Add<ItemContentMobile>(itemID, parts);
}

void EntryPanel::OnCreate() {
    for (const Handle<ItemContentMobile>& item : items)
        item->AddController(this);
    // Has to be called, since the base finds the canvas group and hides the panel; it also calls
    // SetItemsActive(false), which lands in the override below and deactivates the entries.
    FadingPanel::OnCreate();
}

void EntryPanel::SetItemsActive(bool active) {
    for (const Handle<ItemContentMobile>& item : items)
        if (item)
            item->GetObject().SetActive(active);
}

} // namespace veyla::menus
