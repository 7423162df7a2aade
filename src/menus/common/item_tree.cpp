/*
 * Drives a menu whose items open columns of further items. The pointer reaches a TreeItem through
 * its background's parent; a click first gives the item its selected look and then calls
 * OnItemClicked. ItemSelection remembers the active items by level, and on a new choice closes the
 * previous item's branch before opening the new one. A ChildColumn sits on the same object as the
 * item it belongs to, reveals its children one after another and hides them recursively. Positions
 * and sizes are scaled by a unit, so the same numbers serve differently scaled menus.
 */
#include "menus/common/item_tree.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/text.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/ui/skin.h"
#include "menus/common/menu_style.h"

namespace veyla::menus {
namespace {

// In menu units.
constexpr float TEXT_INDENT = 8;
constexpr float ICON_INDENT = 13;
constexpr float SHOW_POSITION = 245;
constexpr float HIDE_POSITION = 225;
constexpr float BACKGROUND_GROWTH = 30;

// A missing part counts as 0, which is harmless because PositionElements skips it.
float LocalX(const Handle<Component>& part) {
    return part ? part->GetObject().LocalPosition().x : 0;
}

} // namespace

// Sprites, size and positions are recorded first, as the resting state that later looks and slides
// return to. ForceRollOut already writes the recorded sprites back, so calling it earlier would
// put unset ones on the images.
void TreeItem::OnCreate() {
    if (parts.iconImage)
        iconImageRollOut = parts.iconImage->GetSprite();
    if (parts.imageBackgroundDefault) {
        imageBackgroundRollOutSprite = parts.imageBackgroundDefault->GetSprite();
        initialBackground = parts.imageBackgroundSelected->GetObject().SizeDelta();
    }
    normalPositionText = LocalX(parts.buttonText);
    normalPositionIcon = LocalX(parts.iconImage);
    ForceRollOut();
    // Comes after the look is set. Later looks keep the text's dimming, because ShowLook carries
    // the current alpha over into the new colour.
    if (!isActive)
        DeactivateButton();

    // An item's children are objects below it, so it listens on its background, which they are not below.
    if (parts.imageBackgroundDefault) {
        PointerTarget& target = PointerTarget::Of(*parts.imageBackgroundDefault->GetObject().Parent());
        target.onEnter.Connect(this, &TreeItem::DoRollOver);
        target.onExit.Connect(this, &TreeItem::DoRollOut);
        target.onClick.Connect(this, &TreeItem::DoClick);
    }
}

void TreeItem::DoRollOver() {
    if (isSelected)
        return;
    ForceRollOver();
    PlaySound(ROLL_OVER_SOUND);
}

void TreeItem::DoRollOut() {
    if (!isSelected)
        ForceRollOut();
}

void TreeItem::DoClick() {
    if (isSelected || !isClicable)
        return;
    Selected();
    OnItemClicked();
}

// Selects as a click does, but without calling OnItemClicked, so the caller has to do whatever
// should follow.
void TreeItem::ForceClick() {
    if (!isSelected && isClicable)
        Selected();
}

// The two backgrounds come as a pair: testing the default one stands for both, and just one is
// enabled at a time.
void TreeItem::ShowLook(bool selectedBackground, Sprite background, Sprite icon, Color text) const {
    if (parts.imageBackgroundDefault) {
        parts.imageBackgroundSelected->SetEnabled(selectedBackground);
        parts.imageBackgroundDefault->SetEnabled(!selectedBackground);
        parts.imageBackgroundDefault->SetSprite(background);
    }
    if (parts.iconImage)
        parts.iconImage->SetSprite(icon);
    if (parts.buttonText)
        parts.buttonText->SetColor(text.WithAlpha(parts.buttonText->Alpha()));
}

void TreeItem::ForceRollOver() {
    constexpr float FADE_SECONDS = 0.25f;

    constexpr float NARROWED = 0.15f;

    ShowLook(false, parts.imageBackgroundRollOverSprite, parts.iconImageRollOver, style.rollOverText);
    if (const Handle<Image> background = parts.imageBackgroundDefault) {
        background->SetAlpha(0);
        FadeTo(background, 1, FADE_SECONDS);
        Object& object = background->GetObject();
        // The row opens out from 15% of its present width: a scale of 1 starts at 0.15. ScaleTo
        // aims at a fixed 1, so an interrupted opening still ends at full width.
        object.SetScale({object.Scale().x * NARROWED, 1});
        ScaleTo(object, {1, 1}, SPEED).Eased(Ease::OUT_CUBIC);
    }
}

void TreeItem::ForceRollOut() {
    ShowLook(false, imageBackgroundRollOutSprite, iconImageRollOut, style.restingText);
}

// The flag is set first, so that DoRollOut leaves the selected look alone when the pointer moves
// away. Without announcesSelection, the item neither sounds nor indents.
void TreeItem::Selected() {
    isSelected = true;
    ShowLook(true, imageBackgroundRollOutSprite, iconImageRollOut, style.selectedText);
    AnimateBackgroundImage();
    if (style.announcesSelection) {
        PlaySound(SELECT_SOUND);
        PositionElements(Position::INDENTED);
    }
}

void TreeItem::Unselected() {
    isSelected = false;
    ForceRollOut();
    // The highlight may stop at a partial width; AnimateBackgroundImage sets its size afresh at
    // the next selection.
    backgroundTween.Kill();
    PositionElements(Position::NORMAL);
}

void TreeItem::DeactivateButton() const {
    constexpr float BACKGROUND_ALPHA = 0.85f;
    constexpr float CONTENT_ALPHA = 0.15f;
    if (parts.imageBackgroundDefault)
        parts.imageBackgroundDefault->SetAlpha(BACKGROUND_ALPHA);
    if (parts.iconImage)
        parts.iconImage->SetAlpha(CONTENT_ALPHA);
    if (parts.buttonText)
        parts.buttonText->SetAlpha(CONTENT_ALPHA);
}

void TreeItem::AnimateBackgroundImage() {
    if (!parts.imageBackgroundSelected)
        return;
    Object& background = parts.imageBackgroundSelected->GetObject();
    // Starts from the recorded size, not the current one, so repeated selections don't shrink the
    // highlight further. At unit 2 it begins 60 narrower and grows back.
    background.SetSizeDelta(initialBackground - Vec2(BACKGROUND_GROWTH * style.unit, 0));
    backgroundTween = SizeDeltaTo(background, initialBackground, style.backgroundSeconds).Eased(style.backgroundEase);
}

// Targets are measured from the recorded positions, so a slide cut short by another doesn't add
// up. At unit 2, INDENTED puts the text 16 and the icon 26 to the right of their normal places.
void TreeItem::PositionElements(Position position) {
    const float indent = position == Position::INDENTED ? style.unit : 0;
    const auto slide = [this](Tween& tween, const Handle<Component>& part, float x) {
        tween.Kill();
        if (part)
            tween = MoveXTo(part->GetObject(), x, style.duration).Eased(Ease::OUT_CIRC);
    };
    slide(textTween, parts.buttonText, normalPositionText + indent * TEXT_INDENT);
    slide(iconTween, parts.iconImage, normalPositionIcon + indent * ICON_INDENT);
}

ChildColumn* TreeItem::MenuChilds() const {
    return GetObject().Get<ChildColumn>();
}

void TreeItem::ShowChilds() const {
    if (ChildColumn* column = MenuChilds())
        column->ShowChilds();
}

void TreeItem::HideChilds() {
    // A reveal still waiting for its delay would otherwise reactivate this item after its column
    // had been hidden.
    pendingShow.Kill();
    buttonTween.Kill();
    if (isSelected)
        Unselected();
    if (ChildColumn* column = MenuChilds())
        column->HideChilds();
}

void TreeItem::RemoveChilds() {
    // Without a column nothing happens at all, so the item's own selection and pending reveal stay
    // as they are.
    if (MenuChilds())
        HideChilds();
}

// HideChilds has to come first: it may unselect the item, which restores the resting text colour
// and starts slides. The steps after it then set the selected text colour on the resting
// background and end those slides.
void TreeItem::SetupChilds() {
    HideChilds();
    ShowLook(false, imageBackgroundRollOutSprite, iconImageRollOut, style.selectedText);
    for (const Handle<Component>& part : {Handle<Component>(parts.buttonText), Handle<Component>(parts.iconImage)})
        if (part)
            Tweens::KillOn(part->GetObject(), true);
}

void TreeItem::ShowAnimate() {
    Object& object = GetObject();
    object.SetActive(true);
    // Only x is reset, so the item keeps its row. At unit 1 it slides from 225 to 245.
    object.SetLocalPosition({HIDE_POSITION * style.unit, object.LocalPosition().y});
    buttonTween = MoveXTo(object, SHOW_POSITION * style.unit, style.duration).Eased(Ease::OUT_CIRC);
}

void TreeItem::ShowAnimateWithDelay(float delay) {
    // Only the latest request counts; an earlier one would play the slide a second time.
    pendingShow.Kill();
    pendingShow = After(delay, &TreeItem::ShowAnimate);
}

void ChildColumn::ShowChilds() {
    constexpr float STAGGER_SECONDS = 0.1f;
    if (childs.empty())
        return;
    // The first child starts without delay and the third after 0.2 seconds.
    for (std::size_t i = 0; i < childs.size(); ++i)
        childs[i]->ShowAnimateWithDelay(STAGGER_SECONDS * static_cast<float>(i));
    AnimateSeparatorImage();
    submenuActive = true;
}

void ChildColumn::HideChilds() {
    for (const Handle<TreeItem>& child : childs) {
        child->GetObject().SetActive(false);
        // Needed even though the child is already inactive: it cancels the child's delayed reveal,
        // unselects it and closes the columns further down.
        child->HideChilds();
    }
    if (separatorImage)
        separatorImage->SetEnabled(false);
    submenuActive = false;
}

void ChildColumn::AnimateSeparatorImage() {
    constexpr float FIRST_HEIGHT = 5;

    if (!separatorImage)
        return;
    separatorImage->SetEnabled(true);
    Object& separator = separatorImage->GetObject();
    const float width = separator.SizeDelta().x;
    // The line grows to the height of all rows together, whether or not they have appeared yet;
    // with four children that is 4 * HEIGHT_PER_ITEM units.
    const float totalChildsHeight = HEIGHT_PER_ITEM * static_cast<float>(childs.size());
    separator.SetSizeDelta({width, FIRST_HEIGHT * unit});
    growth.Kill();
    growth = SizeDeltaTo(separator, {width, totalChildsHeight * unit}, SPEED).Eased(Ease::IN_OUT_QUAD);
}

void ItemSelection::Select(TreeItem& item) {
    std::fill(activeItems.begin() + item.level, activeItems.end(), nullptr);
    if (const Handle<TreeItem> previous = std::exchange(At(item.level), item)) {
        // Called separately because RemoveChilds does nothing for an item without a column.
        previous->Unselected();
        previous->RemoveChilds();
    }
    item.ShowChilds();
}

void ItemSelection::Collapse() {
    for (Handle<TreeItem>& slot : activeItems) {
        // The slot is emptied before its item is told, so it no longer names an item that is being
        // closed.
        if (const Handle<TreeItem> item = std::exchange(slot, nullptr)) {
            item->Unselected();
            item->RemoveChilds();
        }
    }
}

ItemParts AddItemParts(Object& item, std::string term, std::string_view icon, float pixelSize) {
    constexpr float MARGIN = 3;
    constexpr float ICON_WIDTH = 11;
    constexpr float TEXT_SHARE = 0.5f;
    // The pivot is in the middle of the left edge, so backgrounds that change width or scale grow
    // rightwards from there instead of from their centre.
    constexpr Placement FROM_LEFT{.anchor = Anchor::FILL, .pivot = Vec2{0, 0.5f}};

    Object& face = item.AddChild("Face", Placement::Fill());
    const auto addBackground = [&](const char* name, const char* sprite) -> Image& {
        return AddImage(face, name, FROM_LEFT, {.sprite = sprite, .blocksPointer = false, .pixelSize = pixelSize});
    };
    ItemParts parts{.imageBackgroundDefault = addBackground("Background", "menus/items/row"),
                    .imageBackgroundSelected = addBackground("Selected", "menus/items/row_selected"),
                    .imageBackgroundRollOverSprite = "menus/items/row_lit"};
    if (!icon.empty()) {
        parts.iconImage = skin::AddIcon(
            face, icon, {.anchor = Anchor::LEFT, .position = {MARGIN * pixelSize, 0}, .scale = Vec2(pixelSize)});
        // The roll-over icon is the resting one, so hovering changes the background and the text
        // colour but not the icon.
        parts.iconImageRollOver = parts.iconImage->GetSprite();
    }
    // Shifting the text by half the indent while narrowing it by the whole keeps the right margin.
    // At pixel size 1 with an icon, a shift of 5.5 and a width less 17 leave 14 on the left and 3
    // on the right.
    const float indent = (icon.empty() ? 0 : ICON_WIDTH) * pixelSize;
    // Read from the item's current height, so the item needs its size beforehand: a row 10 high
    // gets text of at most 5.
    const float size = std::min(item.Size().y * TEXT_SHARE, skin::BODY.size * pixelSize);
    parts.buttonText = skin::AddLabel(
        face, "Text",
        {.anchor = Anchor::FILL, .position = {indent / 2, 0}, .size = {-indent - 2 * MARGIN * pixelSize, 0}},
        std::move(term), skin::BODY.Sized(size).Aligned(Alignment::MIDDLE_LEFT));
    return parts;
}

// Works on a copy and replaces just the three text colours; unit, timings and easing stay as the
// caller set them.
ItemStyle WithSkinColors(ItemStyle style) {
    style.restingText = palette::PAPER;
    style.rollOverText = palette::GLOW;
    style.selectedText = palette::ENGRAVING;
    return style;
}

} // namespace veyla::menus
