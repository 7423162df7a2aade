/*
 * Builds the death canvas and brings it up once a kill scene has started. BuildDeathCanvas creates
 * the darkness, the text, the clocks, the menu and the chapter selector, and hands DeathScript the
 * handles it needs. The clocks and the menu stay inactive until ShowKillButtons activates them,
 * either on the event or by a direct call. A click on the chapter list item runs through
 * KillButtonScript::ResetChapter back to FadeInChapterSelection, and the selector's opening signal
 * switches off the menu's gamepad handler.
 */
#include "menus/death/death_script.h"

#include "framework/effects/faders.h"
#include "framework/ui/skin.h"
#include "menus/common/clock_plate.h"
#include "menus/death/chapter_selector_fader.h"
#include "menus/death/death_menu_controller.h"
#include "menus/death/death_menu_input_handler.h"
#include "menus/death/kill_buttons.h"
#include "menus/death/restart_chapter_controller.h"
#include "story/time/time_controller.h"

namespace veyla::menus {
namespace {

constexpr float ROW_STEP = ChildColumn::HEIGHT_PER_ITEM * ItemDeathButton::UNIT;
// One unit less than the step leaves a gap of 1 between neighbouring rows.
constexpr Vec2 ITEM_SIZE{116, ROW_STEP - 1};
constexpr Vec2 ANSWER_SIZE{56, ROW_STEP - 1};

/// Covers its parent, is inactive, and fades in when it is first activated.
Object& AddEntrance(Object& parent, std::string name) {
    Object& object = parent.AddChild(std::move(name), Placement::Fill());
    object.SetActive(false);
    object.Add<CanvasGroup>();
    object.Add<FadeCanvasGroup>(GroupFade{.seconds = 1});
    return object;
}

Object& AddClocks(Object& canvas) {
    Object& clocks = AddEntrance(canvas, "Clocks");
    skin::AddLabel(clocks, "Title", {.position = {0, 67}, .size = {248, 18}}, "Death/[TITLE]", skin::TITLE);
    skin::AddPicture(clocks, "Divider", {.position = {0.5f, 55.5f}}, skin::DIVIDER);
    AddClockPlate(clocks, story::TimerType::STAY, Anchor::CENTRE, {-28.5f, 39});
    AddClockPlate(clocks, story::TimerType::AWAY, Anchor::CENTRE, {28.5f, 39});
    return clocks;
}

/// `row` counts down from the parent's own top left corner.
ItemDeathButton& AddItem(Object& parent, std::string name, DeathMenuItemID id, int row, std::string term,
                         std::string_view icon) {
    // A parent that carries a TreeItem is itself a menu item, so whatever is added to it gets the
    // narrower size and a 2 instead of a 1.
    const bool isChild = parent.Get<TreeItem>() != nullptr;
    // Up is positive: row 2 lies two steps below the parent's corner, and row -1 one step above
    // it.
    Object& object = parent.AddChild(std::move(name), {.anchor = Anchor::TOP_LEFT,
                                                       .position = {0, -ROW_STEP * static_cast<float>(row)},
                                                       .size = isChild ? ANSWER_SIZE : ITEM_SIZE});
    const ItemParts parts = AddItemParts(object, std::move(term), icon);
    parts.iconImage->SetColor(palette::DANGER);
    return object.Add<ItemDeathButton>(id, isChild ? 2 : 1, parts);
}

void AddItems(Object& menu, DeathMenuInputHandler& pad) {
    using enum DeathMenuItemID;
    Object& column = menu.AddChild("Items", {.position = {-ITEM_SIZE.x / 2, -21}});
    ItemDeathButton& restart = AddItem(column, "ContinueButton", CONTINUE, 0, "Death/[RESTART_CHAPTER]", "right");
    AddItem(column, "ChapterList", RESTART, 1, "Death/[CHOOSE_CHAPTER]", "menu")
        .clicked.Connect(&menu, KillButtonScript::ResetChapter);

    Object& exit = AddItem(column, "Exit", EXIT, 2, "Death/[BACK_TO_MENU]", "power").GetObject();
    // The rows count from the corner of the exit item, so Yes is placed one step above it and No
    // level with it.
    ItemDeathButton& yes = AddItem(exit, "ExitYes", EXIT_YES, -1, "UI/[YES]", "check");
    ItemDeathButton& no = AddItem(exit, "ExitNo", EXIT_NO, 0, "UI/[NO]", "close");
    const Placement rule{.anchor = Anchor::TOP_RIGHT, .position = {4, ROW_STEP}, .size = {1, 1}};
    auto& answers =
        exit.Add<ChildColumn>(std::vector<Handle<TreeItem>>{yes, no},
                              skin::AddPicture(exit, "Separator", rule, {}, palette::BRASS), ItemDeathButton::UNIT);
    // Focus on the restart item while the answers are shown is handed to the controller as if No
    // had been clicked. The lambda holds references, so the answers, the restart item and No must
    // live as long as the connection.
    pad.focusMoved.Connect(&answers, [&answers, &restart, &no](const Object& focus) {
        if (&focus == &restart.GetObject() && answers.IsShown())
            DeathMenuController::instance->OnItemClicked(no);
    });
}

void AddRestartButton(ChapterTitle& title) {
    // Offset and scale are divided by the same MENU_UNIT, so the offset equals 5 units at the
    // sign's own scale. Change both together.
    constexpr Placement ON_THE_LEFT{
        .anchor = Anchor::LEFT, .position = {5 / MENU_UNIT, 0}, .scale = Vec2{1 / MENU_UNIT}};
    Image& sign = skin::AddPicture(title.Plate(), "RestartButton", ON_THE_LEFT, "screens/keys/restart");
    title.Plate().Add<RestartButton>(sign, title);
}

CanvasGroup& AddCover(Object& canvas) {
    Object& cover = AddImage(canvas, "Cover", Placement::Fill(), {.color = BLACK}).GetObject();
    cover.SetActive(false);
    return cover.Add<CanvasGroup>();
}

Object& AddMenu(Object& canvas, Image& blackImage) {
    Object& menu = AddEntrance(canvas, "Menu");
    // AddItems connects to this handler's focusMoved signal, so the handler has to exist before
    // the items.
    auto& pad = menu.Add<DeathMenuInputHandler>();
    AddItems(menu, pad);
    RestartChapterController& stepper = BuildChapterStepper(menu, {0, 6});
    Object& notice = skin::AddLabel(menu, "Failure", {.position = {-93, -47}, .size = {64, 50}},
                                    "Death/[RESTART_FAILED]", skin::BODY.Colored(palette::DANGER))
                         .GetObject();
    notice.SetActive(false);
    // Comes after the items, the stepper and the notice because it takes them as parts. The focus
    // callback from AddItems reads DeathMenuController::instance, so the controller must be there
    // before the focus first moves.
    menu.Add<DeathMenuController>(DeathMenuController::Parts{.restartChapterController = stepper,
                                                             .fadeDeathCanvasGroup = AddCover(canvas),
                                                             .blackImage = blackImage,
                                                             .failureNotice = notice,
                                                             .inputHandler = pad});
    AddRestartButton(stepper.Title());
    return menu;
}

} // namespace

void DeathScript::ShowKillButtons() {
    parts.clocksGO->SetActive(true);
    parts.menuGO->SetActive(true);
    // A scene may run without a TimeController. The clocks and the menu then come up all the same,
    // and there is no count to stop.
    if (const Handle<story::TimeController> time = story::TimeController::instance) {
        time->StopCountingTimeStayed();
        time->StopCountingTimeAway();
    }
}

void DeathScript::FadeInChapterSelection() {
    parts.chapterSelectorFader->DoFadeOutBlackImage();
}

void DeathScript::OnKillSceneStartEvent(const KillSceneStartEvent&) {
    // The test reads the label's current text and not the term it was built with. With a text in
    // it, the clocks and the menu wait for a direct call of ShowKillButtons.
    if (!parts.continueText->GetText().empty())
        return;
    ShowKillButtons();
    parts.continueText->GetObject().SetActive(false);
}

DeathScript& BuildDeathCanvas(Object& scene, const std::string& continueTerm) {
    Object& canvas = AddPixelCanvas(scene, "DeathCanvas", CanvasOrder::DIALOG).GetObject();
    // Starts fully transparent. The menu's controller receives it as its blackImage.
    Image& blackImage = skin::AddPicture(canvas, "Darkness", Placement::Fill(), {}, palette::INK.WithAlpha(0));
    Text& continueText =
        skin::AddLabel(canvas, "ContinueText", {.position = {0, -64}, .size = {240, 14}}, continueTerm, skin::HEADING);
    continueText.SetAlpha(0);
    continueText.GetObject().Add<TextFader>();
    Object& clocks = AddClocks(canvas);
    Object& menu = AddMenu(canvas, blackImage);
    // The callback given to the selector fades the music out, erases all persistent data and goes
    // to the intro.
    ChapterSelectorFader& chapters = BuildChapterSelector(canvas, {&canvas, KillButtonScript::ResetFullGameButtonUp});
    // Without this, the stick and Action1 would go on driving the menu while the selector is open.
    chapters.opening.Connect(&menu, [&menu] { menu.Get<DeathMenuInputHandler>()->SetEnabled(false); });
    return canvas.Add<DeathScript>(DeathScript::Parts{continueText, clocks, menu, chapters});
}

} // namespace veyla::menus
