#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "menus/common/menu_style.h"

#include <array>

namespace veyla {
class Image;
class Text;
} // namespace veyla

// A menu of up to three levels, in which an item's children slide in as a column beside it. The start menu and the
// death menu are both made of these.
namespace veyla::menus {

class ChildColumn;

/// Any of these may be absent, but the two backgrounds come together.
struct ItemParts {
    Handle<Image> iconImage;
    Handle<Image> imageBackgroundDefault;
    Handle<Image> imageBackgroundSelected;
    Handle<Text> buttonText;
    Sprite iconImageRollOver;
    Sprite imageBackgroundRollOverSprite;
};

struct ItemStyle {
    /// Canvas units to a menu unit. A child's row is 36 of those high, and starts 245 to the right of its parent.
    float unit = MENU_UNIT;
    /// Of an item's slides.
    float duration = 0.35f;
    float backgroundSeconds = 0.3f;
    Ease backgroundEase = Ease::OUT_CUBIC;
    Color restingText = Color::Hex(0x33E333);
    Color rollOverText = Color::Hex(0x33E333);
    Color selectedText = Color::Hex(0x125012);
    /// Whether selecting it plays a sound and indents its text and icon.
    bool announcesSelection = true;
};

/// An item's three looks and its slides. It hears the pointer on its own object.
class TreeItem : public Component {
public:
    enum class Position { NORMAL, INDENTED };

    /// Levels count from 1.
    TreeItem(int level, const ItemParts& parts, const ItemStyle& style) : level(level), parts(parts), style(style) {}

    /// As the pointer does. A selected item ignores all three.
    void DoRollOver();
    void DoRollOut();
    void DoClick();

    /// The looks alone.
    void ForceRollOver();
    void ForceRollOut();
    void ForceClick();
    void Selected();
    void Unselected();
    /// Dims it.
    void DeactivateButton() const;
    bool IsSelected() const { return isSelected; }

    /// Null without children.
    ChildColumn* MenuChilds() const;
    void ShowChilds() const;
    /// Also unselects this item and stops its slide.
    void HideChilds();
    void RemoveChilds();
    /// Puts it and its children back as they were before any click.
    void SetupChilds();
    void ShowAnimate();
    void ShowAnimateWithDelay(float delay);

    const int level;
    bool isClicable = true;
    /// An inactive item is dimmed when it is created.
    bool isActive = true;

protected:
    /// It has been clicked, and has its selected look.
    virtual void OnItemClicked() = 0;
    void OnCreate() override;

private:
    void ShowLook(bool selectedBackground, Sprite background, Sprite icon, Color text) const;
    void AnimateBackgroundImage();
    void PositionElements(Position position);

    ItemParts parts;
    ItemStyle style;
    bool isSelected = false;
    Sprite iconImageRollOut;
    Sprite imageBackgroundRollOutSprite;
    float normalPositionText = 0;
    float normalPositionIcon = 0;
    Vec2 initialBackground{0, 0};
    Tween pendingShow;
    Tween buttonTween;
    Tween backgroundTween;
    Tween textTween;
    Tween iconTween;
};

/// The children of the item on the same object.
class ChildColumn : public Component {
public:
    static constexpr float HEIGHT_PER_ITEM = 36;

    /// The separator hangs from its top, and may be absent.
    ChildColumn(std::vector<Handle<TreeItem>> childs, Handle<Image> separatorImage, float unit = MENU_UNIT)
        : childs(std::move(childs)), separatorImage(separatorImage), unit(unit) {}

    void ShowChilds();
    void HideChilds();
    bool IsShown() const { return submenuActive; }

    const std::vector<Handle<TreeItem>> childs;

private:
    void OnStart() override { HideChilds(); }
    void AnimateSeparatorImage();

    Handle<Image> separatorImage;
    float unit;
    bool submenuActive = false;
    Tween growth;
};

/// The selected item of each level.
class ItemSelection {
public:
    static constexpr int MAX_LEVELS = 3;

    Handle<TreeItem>& At(int level) { return activeItems.at(level - 1); }
    /// Forgets the deeper levels, closes what was selected on the item's own, and opens the item's children.
    void Select(TreeItem& item);
    /// Unselects and closes everything.
    void Collapse();

private:
    std::array<Handle<TreeItem>, MAX_LEVELS> activeItems;
};

/// Gives an object with a size the backgrounds and the label of an item, and one of the skin's icons if one is named.
/// `pixelSize` is the canvas units of an art pixel.
ItemParts AddItemParts(Object& item, std::string term, std::string_view icon = {}, float pixelSize = 1);
/// Sets the style's text colours to those that suit these parts.
ItemStyle WithSkinColors(ItemStyle style);

} // namespace veyla::menus
