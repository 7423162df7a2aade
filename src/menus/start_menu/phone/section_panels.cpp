/*
 * Builds the panels that fill the phone menu's sections and gathers what three controllers need of
 * them. BuildSectionPanels returns the panels by section id, the three trophy counts, and a table
 * that ties each screen of the pad to a panel's group and buttons. The panels share one body and
 * lie over one another, so each has a CanvasGroup by which it can be shown or hidden alone. The
 * helpers above it make the question panels and the records.
 */
#include "menus/start_menu/phone/section_panels.h"

#include "engine/ui/text.h"
#include "framework/ui/skin.h"
#include "menus/debug/loader_panels.h"
#include "menus/settings/brightness_panel.h"
#include "menus/settings/language_panel.h"
#include "menus/settings/text_speed_panel.h"
#include "menus/start_menu/clock_texts.h"
#include "menus/start_menu/image_credits.h"
#include "menus/stats/stats_mobile_controller.h"

namespace veyla::menus {
namespace {

using PadScreen = StartMenuScreenInputHandler::Screen;

// Three cards at a step of 75 leave gaps of 5 and need 2 * 75 + 70 = 220 in width.
constexpr Vec2 CARD_SIZE{70, 58};
constexpr float COLUMN_STEP = 75;

// Makes an empty panel as large as the body. GroupOf later looks for the group on the panel's own
// object, so the controller must be added to this object and not to a child.
Object& AddPanelRoot(Object& body, std::string name) {
    Object& panel = body.AddChild(std::move(name), Placement::Fill());
    panel.Add<CanvasGroup>();
    return panel;
}

// Makes a panel with a picture, a question and two answers, and gives the answers to the
// controller named by the template argument. The name is a prefix: "Clear" yields "ClearPanel",
// "ClearYes" and "ClearNo".
template <class Controller>
Controller& AddQuestionPanel(Object& body, const std::string& name, const char* picture, const char* term) {
    constexpr Vec2 ANSWER_SIZE{107, 22};
    Object& panel = AddPanelRoot(body, name + "Panel");
    skin::AddPicture(panel, "Picture", {.anchor = Anchor::TOP_LEFT, .position = {4, -6}}, picture);
    skin::AddLabel(panel, "Question", {.anchor = Anchor::TOP_RIGHT, .position = {-4, -6}, .size = {130, 72}}, term,
                   skin::BODY.Sized(7.5f).Aligned(Alignment::MIDDLE_LEFT));
    auto& yes = AddEntry(panel, name + "Yes", {.anchor = Anchor::BOTTOM_LEFT, .size = ANSWER_SIZE},
                         StartMenuItemID::YES, {.term = "UI/[YES]"});
    auto& no = AddEntry(panel, name + "No", {.anchor = Anchor::BOTTOM_RIGHT, .size = ANSWER_SIZE}, StartMenuItemID::NO,
                        {.term = "UI/[NO]"});
    // Yes comes first and no last. BuildSectionPanels relies on this when it takes the front and
    // the back item of the clear panel.
    return panel.Add<Controller>(std::vector<Handle<ItemContentMobile>>{yes, no});
}

// Makes one card and returns its count, which stays blank until TrophyTexts::UpdateTextStats fills
// it.
Text& AddTrophyCard(Object& panel, float column, const char* picture, const char* term) {
    const Placement place{.anchor = Anchor::TOP_LEFT, .position = {column * COLUMN_STEP, 0}, .size = CARD_SIZE};
    Object& card = skin::AddPicture(panel, "Card", place, skin::INSET).GetObject();
    skin::AddPicture(card, "Picture", {.anchor = Anchor::TOP, .position = {0, -2}}, picture);
    // The caption starts at 14, just where the count ends, which begins at 3 and is 11 high. The
    // width of -6 leaves 3 free on either side.
    skin::AddLabel(card, "Caption", {.anchor = Anchor::BOTTOM_EDGE, .position = {0, 14}, .size = {-6, 9}}, term,
                   skin::HEADING.Sized(6));
    return skin::AddLabel(card, "Count", {.anchor = Anchor::BOTTOM_EDGE, .position = {0, 3}, .size = {-6, 11}}, "",
                          skin::READING);
}

// Makes a caption with a reading below the card of the same column, and returns the reading's
// object so that the caller can add the component that fills it.
Object& AddReading(Object& panel, float column, const char* term) {
    // The caption begins 3 below the cards, at -61, and the reading 8 further down, at -69.
    const Vec2 corner{column * COLUMN_STEP, -CARD_SIZE.y - 3};
    skin::AddLabel(panel, "Caption", {.anchor = Anchor::TOP_LEFT, .position = corner, .size = {CARD_SIZE.x, 8}}, term,
                   skin::CAPTION.Sized(5));
    const Placement below{.anchor = Anchor::TOP_LEFT, .position = corner - Vec2(0, 8), .size = {CARD_SIZE.x, 16}};
    return skin::AddLabel(panel, "Reading", below, "", skin::BODY.Aligned(Alignment::UPPER_CENTRE)).GetObject();
}

// The counts fill TrophyTexts by position. All three are handles to a Text, so a swapped pair
// would compile and show its numbers on the wrong cards.
TrophyTexts AddRecords(Object& panel) {
    AddReading(panel, 0, "Menu/[START_DATE]").Add<ShowStartDate>();
    AddReading(panel, 1, "Menu/[TIME_STAYED]").Add<ShowStayedTimeText>();
    AddReading(panel, 2, "Menu/[TIME_AWAY]").Add<ShowTotalAwayTimeText>();
    return {AddTrophyCard(panel, 0, "menus/sections/endings", "Menu/[ENDINGS]"),
            AddTrophyCard(panel, 1, "menus/sections/rooms", "Menu/[ROOMS]"),
            AddTrophyCard(panel, 2, "menus/sections/objects", "Menu/[OBJECTS]")};
}

// Expects the group on the same object as the controller.
Handle<CanvasGroup> GroupOf(const Component& panel) {
    return panel.GetObject().Get<CanvasGroup>();
}

} // namespace

// The buttons of the languages, text speed, stats and clear sections must be in the map, since
// `at` throws for a missing one. The loaders are optional.
SectionPanels BuildSectionPanels(Object& body, Object& dialogLayer,
                                 const std::map<MobileID, Handle<Object>>& sectionButtons) {
    const LanguageSection languages = BuildLanguagePanel(body, dialogLayer);
    auto& speeds = BuildTextSpeedPanel(body);
    auto& brightness = BuildBrightnessPanel(body, {.anchor = Anchor::ACROSS, .position = {0, 4}, .size = {0, 30}});
    auto& stats = BuildStatsPanel(AddPanelRoot(body, "StatsPanel"));
    auto& clear =
        AddQuestionPanel<ClearMobileController>(body, "Clear", "menus/sections/furnace", "Menu/[CLEAR_QUESTION]");
    auto& exit =
        AddQuestionPanel<ExitGameMobileController>(body, "Exit", "menus/sections/door", "Menu/[EXIT_QUESTION]");

    // Brightness has an id and a panel but no button in the column. The pad's table below
    // therefore gives it the button of the text speed.
    SectionPanels sections{.panels = {{MobileID::LANGUAGES, languages.panel},
                                      {MobileID::TEXT_SPEED, speeds},
                                      {MobileID::BRIGHT, brightness},
                                      {MobileID::STATS, stats},
                                      {MobileID::CLEAR, clear},
                                      {MobileID::EXIT_GAME, exit}},
                           .trophyTexts = AddRecords(stats.GetObject())};

    // These references need panels that have at least one item, as `front` and `back` don't check
    // for an empty list.
    Object& english = languages.panel->Items().front()->GetObject();
    Object& accept = languages.acceptButton->GetObject();
    Object& slow = speeds.items.front()->GetObject();
    Object& darker = brightness.parts.darkButton->GetObject();
    Object& clearYes = clear.items.front()->GetObject();
    Object& clearNo = clear.items.back()->GetObject();
    const auto button = [&](MobileID id) { return sectionButtons.at(id); };
    // The accept button sits in a dialog and not in a panel of the body, so its group is looked
    // for among the objects above it. The clear panel names both of its answers, where the other
    // sections repeat a single button.
    sections.navigation = {
        .panels = {{PadScreen::WarningChangeLanguage, accept.GetAbove<CanvasGroup>(), {}, {}, accept},
                   {PadScreen::Languages, GroupOf(*languages.panel), button(MobileID::LANGUAGES), english, english},
                   {PadScreen::Stats, GroupOf(stats), button(MobileID::STATS), {}, {}},
                   {PadScreen::TextSpeed, GroupOf(speeds), button(MobileID::TEXT_SPEED), slow, slow},
                   {PadScreen::Clear, GroupOf(clear), button(MobileID::CLEAR), clearNo, clearYes},
                   {PadScreen::Brightness, GroupOf(brightness), button(MobileID::TEXT_SPEED), darker, darker}},
        .acceptWarningLanguageButton = accept,
        .clearNoButton = clearNo,
        .darkerButton = darker,
        .lighterButton = brightness.parts.lightButton->GetObject()};

    // The pad treats the developers' panels alike.
    const auto addLoader = [&](MobileID id, EntryPanel& panel) {
        // The loader's first entry serves for both button places of its row, so the panel must not
        // be empty.
        Object& first = panel.items.front()->GetObject();
        sections.panels[id] = panel;
        sections.navigation.panels.push_back({PadScreen::LoadNodes, GroupOf(panel), button(id), first, first});
    };
    // Without this test the lookup of the button would throw in a build that has no loaders.
    if (sectionButtons.contains(MobileID::LOAD_NODE))
        addLoader(MobileID::LOAD_NODE, BuildLoadNodePanel(AddPanelRoot(body, "LoadNodePanel")));
    if (sectionButtons.contains(MobileID::LOAD_CHAPTER))
        addLoader(MobileID::LOAD_CHAPTER, BuildLoadChapterPanel(AddPanelRoot(body, "LoadChapterPanel")));
    return sections;
}

} // namespace veyla::menus
