/*
 * Builds the desktop start menu: the tree of items, the continue item at its foot, the card with
 * the game's times, the key for English and the brightness card. Rows supplies the tree as data,
 * and AddItem and AddChildren call each other to turn every row into an object. BuildDesktopLayout
 * stores what the controller needs in the Parts it is given. Some items are looked up again by the
 * names from Rows, so the tree must be complete before those lookups.
 */
#include "menus/start_menu/desktop/desktop_layout.h"

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/text.h"
#include "framework/language/children_language_correction.h"
#include "framework/language/language_choice.h"
#include "framework/language/languages.h"
#include "framework/scaling/canvas_scalers.h"
#include "framework/ui/skin.h"
#include "framework/ui/stage.h"
#include "menus/settings/brightness_panel.h"
#include "menus/settings/text_speed_panel.h"
#include "menus/start_menu/clock_texts.h"
#include "menus/start_menu/desktop/desktop_buttons.h"
#include "menus/start_menu/menu_fader.h"
#include "story/time/clocks/text_clocks.h"

#include <fmt/core.h>

namespace veyla::menus {
namespace {

using enum StartMenuItemID;

// This canvas measures in menu units.
constexpr float PIXEL = 1 / MENU_UNIT;
// The height is ChildColumn's own, so the rows that AddChildren stacks agree with the column that
// holds them.
constexpr Vec2 ITEM_SIZE{232, ChildColumn::HEIGHT_PER_ITEM};
// Used as a pivot: y grows upwards, so 1 is the top.
constexpr Vec2 TOP_LEFT{0, 1};

/// The tree, as a table.
struct Row {
    // Not unique: NO stands under both Clear and Exit.
    StartMenuItemID id;
    // Becomes the object's name, so paths such as "Stats/Rooms" break if it changes.
    std::string name;
    // Empty for languages, which show a picture of their name instead.
    std::string term;
    std::vector<Row> children;
};

std::vector<Row> Rows() {
    std::vector<Row> languages;
    for (const Language& language : LANGUAGES)
        languages.push_back({language.menuId, std::string(language.code), "", {}});
    std::vector<Row> speeds;
    for (const SettingChoice& speed : SPEED_CHOICES)
        speeds.push_back({speed.id, speed.name, speed.term, {}});

    // The yes under Exit has an id other than YES, so AddItem hangs the clearing warning only on
    // the one under Clear.
    return {
        {SETTINGS,
         "Settings",
         "UI/[SETTINGS]",
         {{LANGUAGE, "Language", "UI/[LANGUAGE]", languages},
          {TEXT_SPEED, "TextSpeed", "UI/[TEXT_SPEED]", speeds},
          {BRIGHTNESS, "Brightness", "UI/[BRIGHTNESS]", {}}}},
        {STATS,
         "Stats",
         "UI/[STATS]",
         {{STATS_ENDINGS, "Endings", "Menu/[ENDINGS]", {}},
          {STATS_ROOMS, "Rooms", "Menu/[ROOMS]", {}},
          {STATS_OBJECTS, "Objects", "Menu/[OBJECTS]", {}}}},
        {CLEAR_DATA, "Clear", "UI/[CLEAR_DATA]", {{NO, "No", "UI/[NO]", {}}, {YES, "Yes", "UI/[YES]", {}}}},
        {EXIT, "Exit", "UI/[EXIT]", {{NO, "No", "UI/[NO]", {}}, {YES_CONTINUE, "Yes", "UI/[YES]", {}}}},
    };
}

PointerTarget& PointerOf(const ItemButton& item) {
    // The pointer is caught by the child "Face", not by the item's own object. The result of Find
    // is used untested, so the item's parts must be there first.
    return PointerTarget::Of(*item.GetObject().Find("Face"));
}

void MakeLanguageItem(ItemButton& item, const Language& language) {
    constexpr float NAME_SCALE = 1.5f;
    // Readable on the dark row and on the selected one.
    constexpr Color NAME_COLOR = Color::Hex(0x55837a);
    Object& object = item.GetObject();
    skin::AddPicture(object, "Name", {.scale = Vec2(NAME_SCALE)}, fmt::format("ui/languages/{}", language.code),
                     NAME_COLOR);
    // LanguageItem takes the click, and gets the item's Selected as a callback.
    auto& entry = object.Add<LanguageItem>(std::string(language.code), Callback<>{&item, &TreeItem::Selected});
    PointerOf(item).onClick.Connect(&entry, &LanguageItem::OnClick);
}

void AddClearWarning(ItemButton& item) {
    constexpr Vec2 SIZE{360, 120};
    // The warning's top left corner is pinned to the item's bottom left, so it hangs below the
    // row. It does not block the pointer, so it cannot take it away from what it covers.
    Object& warning =
        AddImage(item.GetObject(), "Warning", {.anchor = Anchor::BOTTOM_LEFT, .size = SIZE, .pivot = TOP_LEFT},
                 {.sprite = skin::PANEL, .blocksPointer = false, .pixelSize = PIXEL})
            .GetObject();
    skin::AddLabel(warning, "Text", Placement::Fill(5 * PIXEL), "Menu/[CLEAR_QUESTION]", skin::BODY.Sized(5 * PIXEL));
    // Hidden at first; WarningClearData hears when the pointer enters and leaves the item.
    warning.SetActive(false);
    auto& script = item.GetObject().Add<WarningClearData>(warning);
    PointerOf(item).onEnter.Connect(&script, &WarningClearData::OnRollOver);
    PointerOf(item).onExit.Connect(&script, &WarningClearData::OnRollOut);
}

// Declared ahead for the mutual recursion with AddChildren, which ends at rows without children.
ItemButton& AddItem(Object& parent, const Row& row, int level, Vec2 position);

void AddChildren(Object& object, const Row& row, int level) {
    std::vector<Handle<TreeItem>> children;
    LanguageCorrectionSettings correction{.itemID = row.id};
    for (const Row& child : row.children) {
        // The number of children so far gives the place: the third finds two before it and stands
        // two item heights below the first.
        const float y = -ITEM_SIZE.y * static_cast<float>(children.size());
        children.emplace_back(AddItem(object, child, level + 1, {0, y}));
        correction.childs.emplace_back(children.back()->GetObject());
    }
    Image& separator =
        AddImage(object, "Separator",
                 {.anchor = Anchor::TOP_RIGHT, .position = {PIXEL, 0}, .size = {PIXEL, 0}, .pivot = TOP_LEFT},
                 {.color = palette::BRASS, .blocksPointer = false});
    object.Add<ChildColumn>(children, separator, 1.0f);
    // The list of children is gathered for every row, but only the statistics use it.
    if (row.id == STATS)
        object.Add<ChildrenLanguageCorrection>(correction);
}

ItemButton& AddItem(Object& parent, const Row& row, int level, Vec2 position) {
    Object& object = parent.AddChild(row.name, {.anchor = Anchor::TOP_LEFT, .position = position, .size = ITEM_SIZE});
    const ItemParts parts = AddItemParts(object, row.term, row.children.empty() ? "" : "right", PIXEL);
    // The unit is 1 because this canvas already measures in menu units. BuildDesktopLayout gives
    // the controller the same value.
    auto& item = object.Add<ItemButton>(row.id, level, parts, WithSkinColors({.unit = 1}));

    // The first match wins, so a row gets at most one kind of extra. A row with children is never
    // tested as a leaf, and a leaf that matches nothing stays a plain item.
    if (!row.children.empty())
        AddChildren(object, row, level);
    else if (const Language* language = LanguageOfMenuItem(row.id))
        MakeLanguageItem(item, *language);
    else if (const auto speed = GameSettings::TextSpeedOf(row.id))
        object.Add<TextSpeedItem>(*speed, item);
    else if (row.id == YES)
        AddClearWarning(item);
    return item;
}

Text& AddCount(Object& tree, std::string_view path) {
    // The path must exist in the finished tree, as the result is used untested.
    Object& item = *tree.Find(path);
    // These items only show a number, so they take no clicks.
    item.Get<ItemButton>()->isClicable = false;
    return skin::AddLabel(item, "Count", Placement::Fill(PIXEL), "",
                          skin::READING.Sized(ITEM_SIZE.y / 2).Aligned(Alignment::MIDDLE_RIGHT));
}

Object& AddReading(Object& card, int row, const char* name, const char* term) {
    constexpr Vec2 SIZE{52, 13};
    // Row 0 lies at -4 and row 3 at -43, ending at -56. On a card 80 high, the keys reach up to
    // -59, so a fifth row would run into them.
    const float y = -4 - SIZE.y * static_cast<float>(row);
    skin::AddLabel(card, "Caption", {.anchor = Anchor::TOP_LEFT, .position = {5, y}, .size = SIZE}, term,
                   skin::CAPTION);
    return skin::AddLabel(card, name, {.anchor = Anchor::TOP_RIGHT, .position = {-5, y}, .size = SIZE}, "",
                          skin::READING.Sized(skin::CAPTION.size))
        .GetObject();
}

/// The times of the game in progress, and the keys that start and erase it.
void AddGameCard(Object& holder, const Handle<MenuFader>& fader) {
    constexpr Vec2 KEY_SIZE{52, 16};
    // The scale lets everything inside the card be given in pixels. The card's own position is
    // outside that scale and needs the factor itself.
    Object& card = skin::AddPanel(
        holder, "Game",
        {.anchor = Anchor::BOTTOM_RIGHT, .position = Vec2{-6, 6} * PIXEL, .size = {118, 80}, .scale = Vec2(PIXEL)});

    // ClearButton copies the parts when it is made, so all of them, the start button included,
    // must be filled in before it is added.
    ClearButton::Parts parts;
    parts.startDateTextScript = AddReading(card, 0, "StartDate", "Menu/[START_DATE]").Add<ShowStartDate>();
    parts.stayedTimeTextScript = AddReading(card, 1, "Stayed", "Menu/[TIME_STAYED]").Add<ShowStayedTimeText>();
    parts.totalAwayTimeTextScript = AddReading(card, 2, "TotalAway", "Menu/[TIME_AWAY]").Add<ShowTotalAwayTimeText>();
    Object& away = AddReading(card, 3, "Away", "Menu/[LAST_ABSENCE]");
    parts.awayTimeTextScript = away.Add<story::ShowAwayTimeText>(away.Get<Text>(), false);

    parts.startButton = skin::AddButton(card, "StartButton",
                                        {.anchor = Anchor::BOTTOM_RIGHT, .position = {-5, 5}, .size = KEY_SIZE}, {})
                            .GetObject()
                            .Add<StartButton>(fader);
    // No text is given here: ClearButton sets it when it starts, and StartButton does the same for
    // its own key.
    skin::AddButton(card, "ClearButton", {.anchor = Anchor::BOTTOM_LEFT, .position = {5, 5}, .size = KEY_SIZE},
                    {.style = skin::ButtonStyle::WOOD})
        .GetObject()
        .Add<ClearButton>(parts);
}

/// A way back to English that needs no reading of the tree.
void AddEnglishKey(Object& holder) {
    const Placement corner{
        .anchor = Anchor::TOP_RIGHT, .position = Vec2{-6, -6} * PIXEL, .size = {44, 16}, .scale = Vec2(PIXEL)};
    auto& key = skin::AddButton(holder, "EnglishKey", corner, {.style = skin::ButtonStyle::WOOD});
    // A fixed text instead of a term, so it reads the same in every language.
    key.SetButtonText("English");
    key.GetObject().Add<LanguageButtonScript>("en");
}

Object& AddBrightnessCard(Object& holder) {
    // Fill(6) takes 6 from each side, so the extra 12 in width leaves the panel its full
    // PANEL_SIZE.x.
    Object& card = skin::AddPanel(
        holder, "BrightnessPanel",
        {.anchor = Anchor::TOP, .position = {0, -44 * PIXEL}, .size = {PANEL_SIZE.x + 12, 44}, .scale = Vec2(PIXEL)});
    auto& panel = BuildBrightnessPanel(card, Placement::Fill(6));
    panel.showsAtOnce = true;
    card.SetActive(false);
    return card;
}

} // namespace

void BuildDesktopLayout(Object& scene, StartMenuController::Parts& menu) {
    constexpr Vec2 CORNER{24, -24};
    const CanvasSettings canvas{.space = DrawSpace::SCREEN, .sortingOrder = static_cast<int>(CanvasOrder::SCENE)};
    Object& holder = AddCanvas(scene, "MenuHolder", canvas).GetObject();
    // Still inactive on return: the menu shows only once the holder in the layout is activated.
    holder.SetActive(false);
    holder.Add<MenuCanvasScalator>();
    Object& collapser = holder.AddChild("Collapser");
    collapser.Add<FlexibleElement>(FlexibleArea{});
    collapser.Add<ItemMenuCollapser>();

    // The controller puts the first item half a screen above the tree's origin.
    Object& tree =
        holder.AddChild("Tree", {.anchor = Anchor::TOP_LEFT, .position = CORNER - Vec2(0, Screen::Size().y / 2)});
    StartMenuController::Layout& layout = menu.desktop;
    // Replaces the whole layout, so it must come before anything else is stored in it.
    layout = {.holder = holder, .unit = 1};
    // The top items all start at the tree's origin, one upon another; spreading them is left to
    // the controller.
    for (const Row& row : Rows())
        layout.items.emplace_back(AddItem(tree, row, 1, {0, 0}));
    layout.clearDataButton = tree.Find("Clear")->Get<ItemButton>();
    // Endings, rooms, objects: whoever fills in the counts relies on this order.
    layout.trophyTexts = {AddCount(tree, "Stats/Endings"), AddCount(tree, "Stats/Rooms"),
                          AddCount(tree, "Stats/Objects")};

    // CORNER.y is negative, so the foot lies one item height plus 24 above the bottom edge. The
    // item hangs down from there and keeps the same margin of 24 as the tree has at the top.
    Object& foot =
        holder.AddChild("Foot", {.anchor = Anchor::BOTTOM_LEFT, .position = {CORNER.x, ITEM_SIZE.y - CORNER.y}});
    // It has no term; its text is handed over below, to be filled in later.
    layout.continueButton = AddItem(foot, {CONTINUE, "Continue", "", {}}, 1, {0, 0});
    layout.continueText = foot.Find("Continue/Face/Text")->Get<Text>();

    // StartButton keeps a copy of this handle, so the caller must have set the fader by now.
    AddGameCard(holder, menu.menuFaderScript);
    AddEnglishKey(holder);
    menu.brightnessGO = AddBrightnessCard(holder);
}

} // namespace veyla::menus
