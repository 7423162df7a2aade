/*
 * Carries out what is chosen in the death menu. The tree's items and the restart plate report to
 * the one DeathMenuController, which closes the tree, leaves for the start menu or restarts a
 * chapter. Both ways out first cover the menu and switch its input handler off. A restart then
 * waits for the saved data to be cleared, and changes the scene on success or uncovers the menu on
 * failure.
 */
#include "menus/death/death_menu_controller.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_target.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/scene_change/scene_events.h"
#include "menus/common/menu_style.h"
#include "menus/death/death_menu_input_handler.h"
#include "menus/death/restart_chapter_controller.h"
#include "menus/warnings/quit_to_menu.h"
#include "story/flow/flow_controller.h"
#include "story/saves/persistent_data_controller.h"

namespace veyla::menus {

ItemDeathButton::ItemDeathButton(DeathMenuItemID itemID, int level, const ItemParts& parts)
    : TreeItem(level, parts,
               WithSkinColors({.unit = UNIT,
                               .duration = SPEED,
                               .backgroundSeconds = SPEED,
                               .backgroundEase = Ease::OUT_QUAD,
                               .announcesSelection = false})),
      itemID(itemID) {}

void ItemDeathButton::OnItemClicked() {
    DeathMenuController::instance->OnItemClicked(*this);
    clicked.Emit();
}

void RestartButton::OnCreate() {
    PointerTarget& pointer = PointerTarget::Of(GetObject());
    pointer.onEnter.Connect(this, &RestartButton::DoRollOver);
    pointer.onExit.Connect(this, &RestartButton::DoRollOut);
    pointer.onDown.Connect(this, &RestartButton::DoClick);
}

void RestartButton::DoRollOver() {
    sign->SetSprite("screens/keys/restart_dark");
    chapterTitle->ShowGlow(true);
    PlaySound(ROLL_OVER_SOUND);
}

void RestartButton::DoRollOut() {
    sign->SetSprite("screens/keys/restart");
    chapterTitle->ShowGlow(false);
}

void RestartButton::DoClick() {
    DeathMenuController::instance->OnRestartClicked();
}

void DeathMenuController::OnCreate() {
    constexpr float DARKNESS = 0.75f;
    constexpr float DARKENING_SECONDS = 1;
    // A restart cannot be undone, so a press that was meant for the scene before must not reach the menu.
    CanvasGroup& group = *GetObject().Get<CanvasGroup>();
    // IsInView reads this flag too, so until the darkening ends, after 1 second, the pad finds no
    // item under this group either.
    group.SetBlocksPointer(false);
    const auto acceptInput = [&group] { group.SetBlocksPointer(true); };
    FadeTo(parts.blackImage, DARKNESS, DARKENING_SECONDS).OnComplete({&group, acceptInput});
}

void DeathMenuController::OnItemClicked(ItemDeathButton& item) {
    TriggerEvent(DeathScreenItemClickedEvent{{}, item.itemID});
    // Selecting comes before acting, because EXIT_NO collapses the tree: the other way round, the
    // item just clicked would be left selected.
    activeItems.Select(item);
    MakeActionItem(item.itemID);
    PlaySound(SELECT_SOUND);
}

void DeathMenuController::OnRestartClicked() {
    MakeActionItem(DeathMenuItemID::CONTINUE);
    PlaySound(SELECT_SOUND);
}

// The other items need no action here, since selecting them has already opened their children.
void DeathMenuController::MakeActionItem(DeathMenuItemID itemID) {
    if (itemID == DeathMenuItemID::EXIT_YES)
        GotoMainMenu();
    else if (itemID == DeathMenuItemID::EXIT_NO)
        activeItems.Collapse();
    else if (itemID == DeathMenuItemID::CONTINUE)
        RestartFromChapter(parts.restartChapterController->GetActiveChapter() - 1);
}

void DeathMenuController::GotoMainMenu() {
    StartLeaving();
    QueueEvent(ChangeSceneEvent(Constants::INITIAL));
}

// Counts from 0, while the stepper counts from 1: its chapter 22 arrives here as 21, the one with
// the photo puzzle.
void DeathMenuController::RestartFromChapter(int chapterNumber) {
    // Covered before the request is made, so that nothing else can be chosen while the answer is
    // awaited.
    StartLeaving();
    story::PersistentDataController::instance->ClearPersistentDataFromChapter(
        chapterNumber, {this, [this, chapterNumber](bool success) { OnChapterRestored(chapterNumber, success); }});
}

void DeathMenuController::OnChapterRestored(int chapterNumber, bool success) {
    // A success also hides the notice left by an earlier failure.
    parts.failureNotice->SetActive(!success);
    if (!success) {
        // Gives the input back and closes the tree, so that the player can choose again.
        SetCovered(false);
        activeItems.Collapse();
        return;
    }
    if (chapterNumber == PHOTO_PUZZLE_CHAPTER && story::FlowController::instance)
        story::FlowController::instance->SetAvoidFotoPuzzle();
    QueueEvent(ChangeSceneEvent(Constants::INTRO_VIEW));
}

void DeathMenuController::StartLeaving() {
    SetCovered(true);
    FadeOutMusic();
    QueueEvent(story::MusicStoppedEvent{});
}

// Covering fades in from clear, while uncovering is immediate. The previous fade is killed in both
// cases, or it would go on changing the alpha.
void DeathMenuController::SetCovered(bool covered) {
    parts.inputHandler->SetEnabled(!covered);
    parts.fadeDeathCanvasGroup->GetObject().SetActive(covered);
    parts.fadeDeathCanvasGroup->SetAlpha(0);
    coverFade.Kill();
    if (covered)
        coverFade = FadeTo(parts.fadeDeathCanvasGroup, 1, SPEED);
}

} // namespace veyla::menus
