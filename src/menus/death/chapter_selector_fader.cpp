/*
 * Blacks the screen out and then fades in a list of chapters to restart from. BuildChapterSelector
 * makes everything in advance with the holder inactive, and DoFadeOutBlackImage sets it going; the
 * list is filled only when the black is complete. Pressing a row asks for the saved data to be
 * cleared from its chapter on, and the scene changes only if that succeeds. Rows and saved data
 * count chapters from 0, titles from 1.
 */
#include "menus/death/chapter_selector_fader.h"

#include "framework/ui/localized_text.h"
#include "framework/ui/skin.h"
#include "menus/death/death_menu_input_handler.h"
#include "menus/death/restart_chapter_controller.h"
#include "menus/warnings/back_menu.h"
#include "menus/warnings/quit_to_menu.h"
#include "story/saves/persistent_data_controller.h"
#include "story/saves/player_prefs_utils.h"

#include <fmt/format.h>

namespace veyla::menus {
namespace {

constexpr float CELL_HEIGHT = 28;
constexpr float SIDE_X = 81;
constexpr float SIDE_WIDTH = 88;

// Takes the chapter counted from 1. Without the session's variables the title is a plain "CHAPTER
// 3"; with them, a chapter that has no title text gets an empty one.
std::string TitleOfChapter(int chapter) {
    const Handle<story::FlowVariableStorage> variables = story::SessionVariables();
    if (!variables)
        return fmt::format("CHAPTER {}", chapter);
    return variables->GetValue(story::Variables::CHAPTER_TITLE_PREFIX + std::to_string(chapter))
        .stringValue.value_or("");
}

Object& BuildCell(Object& list, Handle<Object> failureNotice) {
    constexpr float TAG_ROOM = 18;
    constexpr float ROOM_FOR_FOCUS = 2;
    Object& cell = list.AddChild("ChapterCell");
    auto& button = skin::AddButton(cell, "Button", Placement::Fill(ROOM_FOR_FOCUS), {.style = skin::ButtonStyle::WOOD});
    cell.Add<LayoutElement>(LayoutElementSettings{.preferredHeight = CELL_HEIGHT});
    Text& title = *button.GetText();
    title.SetAlignment(Alignment::MIDDLE_LEFT);
    // The label is 18 narrower than the button and moved 9 to the right, so its right edge stays
    // put and all the room for the tag opens on the left.
    title.GetObject().Place({.anchor = Anchor::FILL, .position = {TAG_ROOM / 2, 0}, .size = {-TAG_ROOM, 0}});
    Image& tag = skin::AddPicture(*title.GetObject().Parent(), "Tag", {.anchor = Anchor::TOP_LEFT, .position = {2, -2}},
                                  "screens/chapters/reached");
    const Callback<> showNotice{failureNotice.Get(), [failureNotice] { failureNotice->SetActive(true); }};
    button.buttonPressedCallback.Connect(&cell.Add<ChapterIndexCallback>(title, tag, showNotice),
                                         &ChapterIndexCallback::ChapterButtonPressed);
    ButtonItem::AddTo(button);
    return cell;
}

/// Brings the cell of a focused button wholly into view.
void ScrollToFocus(chat::RecyclingScrollRect& list, const Object& focus) {
    // The focus can also rest on the keys beside the list, which must not scroll it.
    if (!focus.IsWithin(list.GetObject()))
        return;
    const Rect view = list.GetObject().WorldRect();
    // The button is a child of its cell, so the parent gives the bounds of the whole row.
    const Rect cell = focus.Parent()->WorldRect();
    // How far the cell sticks out, positive past the view's lower bound and negative past the
    // upper. With a view from 0 to 118, a cell from -10 to 18 gives 10, one from 100 to 128 gives
    // -10, and one wholly inside gives 0, which leaves the list alone.
    const float beyond = std::max(view.min.y - cell.min.y, 0.0f) - std::max(cell.max.y - view.max.y, 0.0f);
    if (beyond != 0)
        list.OnForcedScroll(beyond / focus.WorldScale().y);
}

GenericButtonScript& AddSideKey(Object& holder, std::string name, float y, std::string term) {
    auto& key =
        skin::AddButton(holder, std::move(name), {.position = {SIDE_X, y}, .size = {SIDE_WIDTH, skin::BUTTON_SIZE.y}},
                        {.term = std::move(term), .style = skin::ButtonStyle::WOOD});
    ButtonItem::AddTo(key);
    return key;
}

} // namespace

// Sets everything that depends on the row, so that a cell given another index keeps nothing of the
// last. Index 4 is titled as chapter 5, and an index past the last chapter shows the last
// chapter's tag.
void ChapterIndexCallback::ScrollCellIndex(int index) {
    chapterId = index;
    chapterTitle->SetText(fmt::format("{}\n{}", LocalizeChapter(index + 1), TitleOfChapter(index + 1)));
    numberTag->SetSprite(fmt::format("screens/chapters/reached#{}", std::min(index, TOTAL_CHAPTERS - 1)));
}

void ChapterIndexCallback::ChapterButtonPressed() {
    // The scene changes only once the data has been cleared. On failure the player stays on the
    // list, and the notice that all rows share appears.
    const auto onCleared = [this](bool success) {
        if (success)
            QueueEvent(ChangeSceneEvent(Constants::INTRO_VIEW));
        else
            onFailed();
    };
    story::PersistentDataController::instance->ClearPersistentDataFromChapter(chapterId, {this, onCleared});
}

void ChapterSelectorFader::DoFadeOutBlackImage() {
    // Closing also covers the time after the fade has ended, so a second call neither restarts the
    // fade nor emits the signal again.
    if (IsClosing())
        return;
    opening.Emit();
    StartFade(FadeDirection::FADE_TO_BLACK, {this, &ChapterSelectorFader::SetupChapterSelector});
}

void ChapterSelectorFader::SetupChapterSelector() {
    // One row for each completed chapter and one for the next: 4 saves give 5 rows. A negative
    // count is taken as 0, so the first chapter is always offered. The total has to be set before
    // the cells are refilled from it.
    chapterSelectorScrollRect->totalCount = std::max(story::PlayerPrefsUtils::RetrieveSaveFileCount(), 0) + 1;
    chapterSelectorScrollRect->RefillCells();
    scrollCanvasGroup->GetObject().SetActive(true);
    FadeTo(scrollCanvasGroup, 1, Constants::K_FADE_DURATION).Eased(Ease::LINEAR);
}

ChapterSelectorFader& BuildChapterSelector(Object& canvas, Callback<> onNewGame) {
    Image& black = skin::AddPicture(canvas, "ChapterSelector", Placement::Fill(), {}, CLEAR);
    Object& holder = black.GetObject().AddChild("Holder", Placement::Fill());
    // Inactive and at zero alpha until the screen is black; SetupChapterSelector undoes both.
    holder.SetActive(false);
    auto& group = holder.Add<CanvasGroup>(CanvasGroupSettings{.alpha = 0});

    Object& frame = skin::AddPanel(holder, "Frame", {.position = {-47, 0}, .size = {160, 148}}, skin::DIALOG);
    skin::AddLabel(frame, "Title", {.position = {0, 60}, .size = {136, 12}}, "Death/[CHOOSE_CHAPTER]", skin::HEADING);
    skin::AddPicture(holder, "Ledger", {.position = {SIDE_X, 40}}, "screens/stats/ledger");
    skin::AddLabel(holder, "Warning", {.position = {SIDE_X, -4}, .size = {SIDE_WIDTH, 20}},
                   "Death/[LATER_CHAPTERS_LOST]", skin::CAPTION);
    Object& notice = skin::AddLabel(holder, "Failure", {.position = {SIDE_X, -24}, .size = {SIDE_WIDTH, 18}},
                                    "Death/[RESTART_FAILED]", skin::CAPTION.Colored(palette::DANGER))
                         .GetObject();
    notice.SetActive(false);
    const auto cell = [notice = Handle<Object>(notice)](Object& parent) -> Object& {
        return BuildCell(parent, notice);
    };
    auto& list = chat::BuildRecyclingList(frame, "List", {.position = {0, -7}, .size = {142, 118}}, {.cell = cell});

    AddSideKey(holder, "NewGame", -45, "Death/[NEW_GAME]").buttonPressedCallback.Connect(&holder, std::move(onNewGame));
    GenericButtonScript& back = AddSideKey(holder, "BackMenu", -65, "Death/[BACK_TO_MENU]");
    back.buttonPressedCallback.Connect(&holder, QuitToMenu);
    back.GetObject().SetActive(false);
    holder.Add<BackMenu>(back.GetObject());

    holder.Add<DeathMenuInputHandler>().focusMoved.Connect(
        &list, [&list](const Object& focus) { ScrollToFocus(list, focus); });
    // The fader sits on the black picture rather than on the holder, which is still inactive while
    // the fade runs.
    return black.GetObject().Add<ChapterSelectorFader>(black, list, group);
}

} // namespace veyla::menus
