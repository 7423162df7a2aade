// The start menu's focus, which the arrow keys move through the item tree.
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/resources/terms.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/language/language_choice.h"
#include "menus/common/menu_style.h"
#include "menus/start_menu/phone/start_menu_mobile_controller.h"
#include "menus/start_menu/start_menu_controller.h"

namespace veyla::menus {
namespace {

// Items with no LanguageItem give false. SelectRollOver leaves the look of the language in use
// alone, both when the focus leaves it and when it arrives.
bool IsItemActiveLanguage(const ItemButton& item) {
    const auto* entry = item.GetObject().Get<LanguageItem>();
    return entry && entry->languageToUse == Terms::Language();
}

void ShowRollOver(ItemButton& item) {
    item.ForceRollOver();
    if (const auto* warning = item.GetObject().Get<WarningClearData>())
        warning->OnRollOver();
}

// The result of Get is used unchecked, so the object of either of these two items must carry a
// LanguageItem.
void SpecialKeyboardActions(const ItemButton& item) {
    if (item.itemID == StartMenuItemID::ENGLISH || item.itemID == StartMenuItemID::JAPANESE)
        item.GetObject().Get<LanguageItem>()->OnClick();
}

StartMenuController::Items ItemsOf(const ChildColumn& column) {
    StartMenuController::Items items;
    for (const Handle<TreeItem>& child : column.childs)
        items.emplace_back(child->GetObject().Get<ItemButton>());
    return items;
}

/// The tree's items are then out of sight.
bool IsSectionShown() {
    return StartMenuMobileController::instance && StartMenuMobileController::instance->IsSectionShown();
}

} // namespace

void StartMenuController::OnUpdate() {
    if (!HearsKeys() || IsSectionShown()) {
        // Forgets a half-made press when the menu stops listening, so that a Return pressed before
        // a panel opened can't pair with a release after it closes.
        isReturnHeld = false;
        return;
    }
    isReturnHeld = isReturnHeld || Input::KeyPressed(Key::RETURN);

    if (Input::KeyPressed(Key::UP))
        SelectRollOver(-1);
    if (Input::KeyReleased(Key::DOWN))
        SelectRollOver(+1);
    // The exchange uses up the press, so one press gives at most one action, and a release with no
    // press seen here does nothing.
    if (Input::KeyReleased(Key::RETURN) && std::exchange(isReturnHeld, false))
        ActionCurrentRollOver();
    if (Input::KeyReleased(Key::LEFT))
        DeselectCurrentRollOver();
    if (Input::KeyReleased(Key::RIGHT))
        TryToContinue();
}

void StartMenuController::OnItemClicked(ItemButton& item) {
    SelectItem(item);
    // Must be set before SelectFirstChildToRollOver, which opens the column of whatever
    // itemRollOver holds.
    itemRollOver = item;
    SpecialKeyboardActions(item);
    if (!parts.isMobile)
        SelectFirstChildToRollOver();
}

void StartMenuController::ActionCurrentRollOver() {
    if (!itemRollOver || !itemRollOver->IsRunning())
        return;
    itemRollOver->ForceClick();
    OnItemClicked(*itemRollOver);
}

void StartMenuController::SelectRollOver(int direction) {
    // The focus stops at both ends and doesn't wrap: in a column of 3, Down from position 2 gives
    // 3 and is turned away. From the starting -1, Down gives 0, the first item.
    const int position = itemRollOverPos + direction;
    if (currentColumnItems.size() < 2 || position < 0 || position >= std::ssize(currentColumnItems))
        return;
    if (itemRollOver && !IsItemActiveLanguage(*itemRollOver))
        TakeLookOffFocus();

    itemRollOverPos = position;
    itemRollOver = currentColumnItems[position];
    isContinuedSelected = false;
    // The focus still moves onto an item that is already selected at its level, or is the language
    // in use, but with neither the roll-over look nor the sound.
    if (!IsItemActiveLanguage(*itemRollOver) && activeItems.At(itemRollOver->level).Get() != itemRollOver.Get()) {
        ShowRollOver(*itemRollOver);
        PlaySound(ROLL_OVER_SOUND);
    }
}

void StartMenuController::SelectFirstChildToRollOver() {
    if (const ChildColumn* column = itemRollOver->MenuChilds()) {
        // A column must have at least one child, as front() is taken without a test.
        const Items children = ItemsOf(*column);
        FocusInColumn(children, children.front());
    }
}

void StartMenuController::DeselectCurrentRollOver() {
    if (!itemRollOver)
        return;
    TakeLookOffFocus();
    // Left from the continue button goes back to the top of the first level, without the unselect
    // sound and without touching activeItems.
    if (std::exchange(isContinuedSelected, false)) {
        const Items firstLevel = GetFirstLevelMenu();
        FocusInColumn(firstLevel, firstLevel.front());
        return;
    }

    PlaySound(UNSELECT_SOUND);
    // Takes the parent out of the selection as it is read. With the focus on level 3, the item
    // selected at level 2 is cleared, its children are hidden and the focus lands on it. Level 1
    // has no parent, so the column stays as it is.
    const Handle<TreeItem> parent =
        itemRollOver->level > 1 ? std::exchange(activeItems.At(itemRollOver->level - 1), nullptr) : nullptr;
    if (!parent)
        return;
    parent->HideChilds();
    const Object& object = parent->GetObject();
    FocusInColumn(parent->level == 1 ? GetFirstLevelMenu() : ItemsOf(*object.Parent()->GetAbove<ChildColumn>()),
                  object.Get<ItemButton>());
}

void StartMenuController::TryToContinue() {
    // The continue button is reached from the first level only, or when nothing has the focus yet.
    // The column and position are kept, so after Right from position 1, Down goes to position 2.
    if (isContinuedSelected || (itemRollOver && itemRollOver->level != 1))
        return;
    isContinuedSelected = true;
    if (itemRollOver)
        TakeLookOffFocus();
    itemRollOver = Shown().continueButton;
    itemRollOver->ForceRollOver();
}

// The column is taken by value because item may refer into the caller's list, which has to stay
// intact while the copy is moved away.
void StartMenuController::FocusInColumn(Items column, const Handle<ItemButton>& item) {
    currentColumnItems = std::move(column);
    itemRollOverPos = static_cast<int>(std::ranges::find(currentColumnItems, item) - currentColumnItems.begin());
    itemRollOver = item;
    ShowRollOver(*item);
}

// Undoes ShowRollOver, warning included. Callers make sure first that itemRollOver is set.
void StartMenuController::TakeLookOffFocus() const {
    itemRollOver->ForceRollOut();
    if (const auto* warning = itemRollOver->GetObject().Get<WarningClearData>())
        warning->OnRollOut();
}

} // namespace veyla::menus
