#pragma once

#include "menus/common/entries.h"
#include "menus/settings/game_settings.h"

namespace veyla::menus {

class TreeItem;

struct SettingChoice {
    StartMenuItemID id;
    const char* name;
    const char* term;
};

inline constexpr SettingChoice SPEED_CHOICES[] = {
    {StartMenuItemID::TEXT_SPEED_SLOW, "Slow", "Menu/[SLOW]"},
    {StartMenuItemID::TEXT_SPEED_NORMAL, "Normal", "Menu/[NORMAL]"},
    {StartMenuItemID::TEXT_SPEED_FAST, "Fast", "Menu/[FAST]"},
};

/// Marks an entry of the phone's panel as that of a speed.
class ItemMobileSpeed : public Component {
public:
    explicit ItemMobileSpeed(story::TextSpeed speed) : speed(speed) {}

    const story::TextSpeed speed;
};

/// Marks an entry that leads to the platform's game service.
class ItemMobileSocial : public Component {};

/// The phone's three text speeds, and the entries for achievements and cloud saves.
class TextSpeedMobileController : public EntryPanel {
public:
    TextSpeedMobileController(std::vector<Handle<ItemContentMobile>> items, Handle<CanvasGroup> loadingGroup)
        : EntryPanel(std::move(items)), loadingGroup(loadingGroup) {}

    void Activate() override;
    void OnClicked(Object& entry) override;

private:
    void MakeActive(ItemContentMobile& item);
    void UseGameService(StartMenuItemID id) const;

    Handle<CanvasGroup> loadingGroup;
    /// Empty while the stored speed is one that the menu does not offer.
    Handle<ItemContentMobile> itemActive;
};

/// A speed's item in the desktop menu, which selects itself when its list opens on that speed.
class TextSpeedItem : public Component {
public:
    TextSpeedItem(story::TextSpeed speed, Handle<TreeItem> itemButton) : speed(speed), itemButton(itemButton) {}

private:
    void OnCreate() override { Listen(&TextSpeedItem::OnActivateTextSpeedItemEvent); }
    void OnActivateTextSpeedItemEvent(const ActivateTextSpeedItemEvent& event);

    story::TextSpeed speed;
    Handle<TreeItem> itemButton;
};

/// It fills its parent, but leaves the middle third free for the brightness.
TextSpeedMobileController& BuildTextSpeedPanel(Object& parent);

} // namespace veyla::menus
