#pragma once

#include "menus/common/entries.h"
#include "story/saves/platform_link.h"

namespace veyla::menus {

/// The phone menu's sections.
enum class MobileID {
    LANGUAGES = 0,
    TEXT_SPEED = 1,
    STATS = 2,
    BRIGHT = 3,
    CLEAR = 4,
    BACK = 5,
    LOAD_NODE = 6,
    LOAD_CHAPTER = 7,
    EXIT_GAME = 8,
    LOGIN = 9,
    LOGOUT = 10,
};

/// A picture that gives way to a glowing one under the focus, with a caption that changes colour. Its object has a
/// CanvasGroup.
class GlowingItem : public Component, public MenuItem {
public:
    struct Face {
        Handle<Image> iconImage;
        Handle<Image> iconImageGLOW;
        Handle<Text> label;
        Color textColorRollOut;
        Color textColorRollOver;
    };

    explicit GlowingItem(const Face& face, float rollOverPitch = BUTTON_PITCH)
        : face(face), rollOverPitch(rollOverPitch) {}

    void DoRollOver() override { ShowGlow(1, face.textColorRollOver); }
    void DoRollOut() override { ShowGlow(0, face.textColorRollOut); }
    void DoPress() override;
    void DoMouseRollOver() override;
    void DoPadRollOver() override;

    /// A disabled item fades away and answers nothing.
    void DisableItem();
    void EnableItem(float delay = 0);
    bool IsDisabled() const { return isDisabled; }

protected:
    void OnCreate() override { BindPointer(*this); }

    const Face face;

private:
    void ShowGlow(float glow, Color textColor) const;
    void FadeAway(bool away, float delay);

    float rollOverPitch;
    bool isDisabled = false;
};

/// Opens a section.
class ItemMobileButton : public GlowingItem {
public:
    ItemMobileButton(MobileID itemID, const Face& face) : GlowingItem(face, 1), itemID(itemID) {}

    void DoClick() override;
    /// The open section's button keeps its glow.
    void DoMouseRollOut() override;
    /// While it heads its section, the title takes the place of its caption.
    void DoSelected();
    void DoUnSelected();

    const MobileID itemID;

private:
    bool isSelected = false;
};

/// Asks the platform for its login as soon as it is pressed.
class LoginMobileButton : public GlowingItem {
public:
    using GlowingItem::GlowingItem;

    void DoPress() override;
    /// Makes its glow a little wider than that, in menu units.
    void SetSize(float width) const;
};

/// START or CONTINUE.
class ItemContinueMobileButton : public GlowingItem {
public:
    using GlowingItem::GlowingItem;

    /// With nobody logged in, it asks for the login instead.
    void DoClick() override;

    void Show() { EnableItem(); }
    void Hide() { DisableItem(); }
};

/// Closes the open section. The pad has a button of its own for that, so its focus never comes here.
class ItemBackMobile : public Component {
public:
    void DoPress() const;
    void DoClick() const;

private:
    void OnCreate() override;
};

/// Hides its object on all other platforms.
class ItemPlatformSpecific : public Component {
public:
    explicit ItemPlatformSpecific(std::vector<story::Platform> allowedPlatforms)
        : allowedPlatforms(std::move(allowedPlatforms)) {}

private:
    void OnStart() override;

    std::vector<story::Platform> allowedPlatforms;
};

} // namespace veyla::menus
