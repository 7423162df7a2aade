/*
 * Gives the items of the phone menu their glow, their sounds and their clicks. Pointer and pad
 * reach most of them through the MenuItem methods, and a click is passed on to one of the menu's
 * controllers or to the platform. The items themselves remember little more than whether they are
 * disabled or selected.
 */
#include "menus/start_menu/phone/phone_items.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/text.h"
#include "framework/audio/general_audio_holder.h"
#include "menus/common/menu_style.h"
#include "menus/start_menu/phone/start_menu_mobile_controller.h"
#include "platform/platforms_wrapper.h"

namespace veyla::menus {

using platform::PlatformsWrapper;

// The two pictures cross-fade: a glow of 1 brings the plain one to 0.
void GlowingItem::ShowGlow(float glow, Color textColor) const {
    FadeTo(face.iconImageGLOW, glow, SPEED);
    FadeTo(face.iconImage, 1 - glow, SPEED);
    ColorTo(face.label, textColor, SPEED);
}

void GlowingItem::DoPress() {
    if (!isDisabled)
        PlaySound(SELECT_SOUND);
}

void GlowingItem::DoMouseRollOver() {
    if (isDisabled)
        return;
    // The controller is told of the pointer and the glow is left alone here, whereas the pad's
    // roll-over lights the item directly.
    StartMenuMobileController::instance->OnItemRollOver(*this);
    PlaySound(ROLL_OVER_SOUND, 1, rollOverPitch);
}

void GlowingItem::DoPadRollOver() {
    DoRollOver();
    PlaySound(ROLL_OVER_SOUND, 1, rollOverPitch);
}

void GlowingItem::DisableItem() {
    FadeAway(true, 0);
}

void GlowingItem::EnableItem(float delay) {
    FadeAway(false, delay);
}

void GlowingItem::FadeAway(bool away, float delay) {
    // The flag and the pointer switch at once; the delay holds back only the fade. Older fades are
    // killed first, or a delayed EnableItem could bring the item back after a DisableItem.
    isDisabled = away;
    CanvasGroup* group = GetObject().Get<CanvasGroup>();
    group->SetBlocksPointer(!away);
    Tweens::KillOn(group);
    FadeTo(group, away ? 0 : 1, SPEED).Delayed(delay);
}

void ItemMobileButton::DoClick() {
    if (!IsDisabled())
        StartMenuMobileController::instance->OnItemMobileClicked(*this);
}

void ItemMobileButton::DoMouseRollOut() {
    // Holds back only the pointer: the pad's FocusOut calls DoRollOut itself.
    if (!isSelected)
        DoRollOut();
}

void ItemMobileButton::DoSelected() {
    isSelected = true;
    // The caption needs a CanvasGroup of its own, apart from the item's, so that it can go while
    // the pictures stay.
    FadeTo(face.label->GetObject().Get<CanvasGroup>(), 0, SPEED);
}

void ItemMobileButton::DoUnSelected() {
    isSelected = false;
    FadeTo(face.label->GetObject().Get<CanvasGroup>(), 1, SPEED);
}

void LoginMobileButton::DoPress() {
    GlowingItem::DoPress();
    if (!IsDisabled())
        PlatformsWrapper::instance->platform->DoRequestLogin();
}

void LoginMobileButton::SetSize(float width) const {
    constexpr float GLOW_MARGINS = 32;
    Object& glow = face.iconImageGLOW->GetObject();
    // A width of 100 gives a glow of 132 menu units; the height is kept.
    glow.SetSize({(width + GLOW_MARGINS) * MENU_UNIT, glow.Size().y});
}

void ItemContinueMobileButton::DoClick() {
    if (IsDisabled())
        return;
    platform::IGenericPlatform& device = *PlatformsWrapper::instance->platform;
    if (device.CheckUserLoggedIn())
        StartMenuController::instance->DoContinue();
    else
        device.DoRequestLogin();
}

// Not a MenuItem, so it connects the pointer itself. The pad calls the same two methods for its
// back button.
void ItemBackMobile::OnCreate() {

    PointerTarget& target = PointerTarget::Of(GetObject());
    target.onDown.Connect(this, &ItemBackMobile::DoPress);
    target.onClick.Connect(this, &ItemBackMobile::DoClick);
}

void ItemBackMobile::DoPress() const {
    PlaySound(UNSELECT_SOUND);
}

void ItemBackMobile::DoClick() const {
    StartMenuMobileController::instance->OnBackItemMobileClicked();
}

void ItemPlatformSpecific::OnStart() {
    // Without a platform wrapper the object stays visible. With one, an empty list hides it on
    // every platform.
    if (PlatformsWrapper::instance &&
        std::ranges::count(allowedPlatforms, PlatformsWrapper::instance->platformType) == 0)
        GetObject().SetActive(false);
}

} // namespace veyla::menus
