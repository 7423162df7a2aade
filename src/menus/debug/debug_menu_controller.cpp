/*
 * Runs the developers' menu for choosing a chapter and story variables and loading them. Settings
 * changes and scene loads go through ActivateDebugMenu to Enter, which alone decides what is
 * visible and builds the window when it is first needed. The pages write their choice into
 * chapterToLoad and storyValuesToLoad, and ShowStatus prints both on the main page's sheet.
 * LoadButtonPressed passes them on and, if that succeeds, leaves only the variable listing on
 * screen.
 */
#include "menus/debug/debug_menu_controller.h"

#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/resources/content.h"
#include "framework/constants.h"
#include "menus/debug/debug_buttons.h"
#include "menus/debug/debug_overlays.h"
#include "menus/debug/debug_variable_configurator.h"
#include "menus/debug/debug_widgets.h"
#include "menus/settings/game_settings.h"
#include "story/time/clocks/text_clocks.h"

#include <fmt/format.h>

namespace veyla::menus {
namespace {

// Blank rows offered below the filled ones for typing further variables.
constexpr int EMPTY_ROWS = 4;
constexpr Vec2 KEY_SIZE{72, DEBUG_ROW_HEIGHT};
constexpr float ROW_STEP = DEBUG_ROW_HEIGHT + 3;
/// Leaves the bottom row to the keys.
constexpr Placement ABOVE_KEYS{.anchor = Anchor::FILL, .position = {0, ROW_STEP / 2}, .size = {0, -ROW_STEP}};
constexpr Placement CONFIRM_KEY{.anchor = Anchor::BOTTOM_RIGHT, .size = KEY_SIZE};

// Rows count down from 0 at the top. The step is 3 more than the row height, which leaves a gap of
// 3 between rows.
Placement Row(int row, float x = 0, float width = KEY_SIZE.x) {
    return {.anchor = Anchor::TOP_LEFT,
            .position = {x, -ROW_STEP * static_cast<float>(row)},
            .size = {width, DEBUG_ROW_HEIGHT}};
}

TextField& AddNamedField(Object& page, int row, const std::string& name) {
    constexpr float LABEL_WIDTH = 30;
    skin::AddLabel(page, "Caption", Row(row, 0, LABEL_WIDTH), {}).SetText(name);
    return skin::AddField(page, name + "Input", Row(row, LABEL_WIDTH, 2 * KEY_SIZE.x));
}

/// A key that switches between the time stayed and the time away, with that clock below it.
void AddTimerSwitch(Object& page, int row) {
    // Both clocks take the same place in the row below the key, so they must not be shown
    // together. ChangeTimer receives both objects for that purpose.
    Text& stayed = skin::AddLabel(page, "StayTimer", Row(row + 1), {});
    stayed.GetObject().Add<story::UpdateTimeText>(stayed);
    Text& away = skin::AddLabel(page, "AwayTimer", Row(row + 1), {});
    away.GetObject().Add<story::ShowAwayTimeText>(away, true);

    GenericButtonScript& key = AddDebugButton(page, "Timer", Row(row), {});
    // The first Text below the key is taken as its caption. front() needs one to exist, even
    // though the key is made with no placement of its own for it.
    Text& caption = *key.GetObject().GetAllBelow<Text>().front();
    auto& timer = key.GetObject().Add<story::ChangeTimer>(caption, stayed.GetObject(), away.GetObject());
    key.buttonPressedCallback.Connect(&timer, &story::ChangeTimer::TimerPressed);
}

std::string StatusLine(std::string_view label, const std::string& value) {
    return fmt::format("<color=#1A4EB2FF>{}:</color> {}\n", label, value);
}

} // namespace

void DebugMenuController::OnCreate() {
    // The menu outlives scene changes, so it listens for scene loads and chooses its state afresh
    // after each.
    GetObject().KeepAcrossScenes();
    Connect(this);
    Scenes::Loaded().Connect(this, &DebugMenuController::OnSceneLoaded);
    GameSettings::instance->debugMenuShown.Connect(this, &DebugMenuController::ActivateDebugMenu);
}

void DebugMenuController::OnSceneLoaded() {
    ActivateDebugMenu(GameSettings::instance->showDebugMenu);
}

// The window opens by itself only in the initial scene and the main menu. In other scenes,
// switching the menu on brings up just the variable listing.
void DebugMenuController::ActivateDebugMenu(bool active) {
    const int scene = Scenes::ActiveIndex();
    if (!active)
        Enter(MenuState::HIDDEN);
    else if (scene == Constants::INITIAL || scene == Constants::MENU_VIEW)
        Enter(MenuState::MAIN);
    else
        Enter(MenuState::SHOW_VARIABLES);
}

void DebugMenuController::Enter(MenuState state, bool offerLoad) {
    storyVariablesText->SetEnabled(state == MenuState::SHOW_VARIABLES);
    const bool showsWindow = state != MenuState::HIDDEN && state != MenuState::SHOW_VARIABLES;
    // The panels are built on the first state that shows the window, so a session that never opens
    // it does not pay for them. The lines below still run after the building and select the
    // requested page.
    if (showsWindow && !window)
        World::Assemble([this] { BuildPanels(); });
    // Before the window is first needed there are no pages or keys to switch, and the listing has
    // already been dealt with.
    if (!window)
        return;
    window->SetActive(showsWindow);
    // HIDDEN and SHOW_VARIABLES have no page, so in those states every page is switched off.
    for (const auto& [pageState, page] : pages)
        page->SetActive(pageState == state);
    // Back and Load share the bottom left corner. Load belongs to the main page, so Back has to
    // give way there.
    backButton->SetActive(state != MenuState::MAIN);
    loadButton->SetActive(offerLoad);
}

void DebugMenuController::ConfigureLoadStatus(const story::ChapterConfiguration& chapter) {
    // Stored first, because the next call ends in ShowStatus, which prints it. The chapter's own
    // values replace variables chosen earlier, so an override has to be picked after the chapter.
    chapterToLoad = chapter;
    ConfigureVariablesStatus(chapter.storyValues);
}

void DebugMenuController::ManualChapterOKButtonPressed() {
    const std::string& script = chapterManualInput->GetText();
    const bool exists = IsStoryScript(script);
    manualChapterNotice->SetText(exists ? "" : "There is no such script in StoryScripts.");
    // An unknown script leaves the page open with its notice, and an earlier choice of chapter
    // stays in force.
    if (!exists)
        return;
    // Unlike a chapter from the list, a typed one leaves the chosen variables as they are.
    chapterToLoad = {.description = "MANUAL", .scriptName = script, .startNode = nodeManualInput->GetText()};
    ShowStatus();
}

void DebugMenuController::ConfigureVariablesStatus(const story::ScriptableStoryValues& values) {
    storyValuesName = values.name;
    storyValuesToLoad = values.variables;
    ShowStatus();
}

void DebugMenuController::ManualOverrideVariablesButtonPressed() {
    Enter(MenuState::MANUAL_OVERRIDE_VARIABLES);
    // The old rows go only when there are values to take their place. Otherwise what was typed
    // stays.
    if (!storyValuesToLoad.empty())
        for (Object* row : variableRows->Children())
            row->DestroyNow();
    // Three values give three filled rows, followed by the four blank ones.
    for (const story::StoryVariableValue& variable : storyValuesToLoad)
        BuildVariableRow(*variableRows).ConfigureVariable(variable);
    for (int row = 0; row < EMPTY_ROWS; ++row)
        BuildVariableRow(*variableRows);
}

void DebugMenuController::ManualVariablesOKButtonPressed() {
    story::ScriptableStoryValues typed{.name = "MANUAL"};
    // A row without a name counts as blank and is left out. The typed set replaces the earlier one
    // as a whole, so with no names at all it clears the values.
    for (const DebugVariableConfigurator* row : variableRows->GetAllBelow<DebugVariableConfigurator>())
        if (!row->Variable().name.empty())
            typed.variables.push_back(row->Variable());
    ConfigureVariablesStatus(typed);
}

void DebugMenuController::LoadButtonPressed() {
    // Without a chapter, LoadForDeveloper is not even called. It gets storyValuesToLoad and not
    // the chapter's own values, which is how an override takes effect. If it fails, the menu stays
    // as it was.
    if (!chapterToLoad || !LoadForDeveloper({chapterToLoad->scriptName, chapterToLoad->startNode, storyValuesToLoad}))
        return;
    configurationLoaded = true;
    Enter(MenuState::SHOW_VARIABLES);
}

void DebugMenuController::ShowStatus() {
    // Before a chapter is chosen, an empty one stands in, so the sheet shows its captions with
    // nothing after them.
    const story::ChapterConfiguration chapter = chapterToLoad.value_or(story::ChapterConfiguration{});
    std::string variables = storyValuesName;
    for (const story::StoryVariableValue& variable : storyValuesToLoad)
        variables += "\n" + Describe(variable);
    configurationStatus->SetText(StatusLine("Description", chapter.description) +
                                 StatusLine("Chapter", chapter.scriptName) + StatusLine("Node", chapter.startNode) +
                                 StatusLine("Story Variables", variables));
    // A choice accepted on a page ends here, so it also acts as a press of Back.
    BackButtonPressed();
}

void DebugMenuController::BuildPanels() {
    constexpr Vec2 WINDOW_SIZE{220, 128};
    constexpr float RIM = 6;
    // Set before the pages are made, since AddPage hangs them below it and Enter takes a set
    // window as already built.
    window = skin::AddPanel(GetObject(), "Window", {.size = WINDOW_SIZE});
    // AddPage and the Back key reach this body as Child(0), so it has to remain the window's first
    // child.
    window->AddChild("Body", Placement::Fill(RIM));
    BuildMainPage();
    BuildListPages();
    BuildManualPages();
    // The key belongs to the body and not to a page, so one Back serves them all.
    backButton = AddDebugButton(window->Child(0), "Back", {.anchor = Anchor::BOTTOM_LEFT, .size = KEY_SIZE},
                                {this, &DebugMenuController::BackButtonPressed})
                     .GetObject();
    // Has to follow BuildMainPage, which makes the label that ShowStatus writes to.
    ShowStatus();
}

Object& DebugMenuController::AddPage(MenuState state, std::string name) {
    // The result refers to the page object and not to the vector's element, so it stays valid when
    // later pages make the vector grow.
    return *pages.emplace_back(state, window->Child(0).AddChild(std::move(name), Placement::Fill())).second;
}

void DebugMenuController::BuildMainPage() {
    Object& page = AddPage(MenuState::MAIN, "MainMenu");
    AddDebugButton(page, "Select chapter", Row(0), {this, [this] { Enter(MenuState::SELECT_CHAPTER); }});
    AddDebugButton(page, "Type a chapter", Row(1), {this, [this] { Enter(MenuState::MANUAL_SELECT_CHAPTER); }});
    AddDebugButton(page, "Override variables", Row(2), {this, [this] { Enter(MenuState::OVERRIDE_VARIABLES); }});
    // This key does not call Enter directly, because the rows must also be filled from the current
    // values.
    AddDebugButton(page, "Type variables", Row(3), {this, &DebugMenuController::ManualOverrideVariablesButtonPressed});
    // Takes up rows 4 and 5, the key and the clocks below it.
    AddTimerSwitch(page, 4);
    loadButton = AddDebugButton(page, "Load", {.anchor = Anchor::BOTTOM_LEFT, .size = KEY_SIZE},
                                {this, &DebugMenuController::LoadButtonPressed})
                     .GetObject();
    Object& sheet = skin::AddPanel(page, "Status", {.anchor = Anchor::RIGHT_EDGE, .size = {132, 0}}, skin::PAPER);
    configurationStatus = skin::AddLabel(sheet, "Text", Placement::Fill(5), {},
                                         {.size = 5, .color = palette::ENGRAVING, .alignment = Alignment::UPPER_LEFT});
}

void DebugMenuController::BuildListPages() {
    Object& chapters = AddDebugList(AddPage(MenuState::SELECT_CHAPTER, "Chapters"), "List", ABOVE_KEYS);
    const auto configurations = story::ScriptableLoadChapter::Read(Content::Table(LOAD_CHAPTER_CONFIGURATION));
    // Each button keeps its own copy of the chapter, because the configurations are local and gone
    // once the pages are built.
    for (const story::ChapterConfiguration& chapter : configurations.chapters)
        AddDebugButton(chapters, chapter.description, {.size = KEY_SIZE},
                       {this, [this, chapter] { ConfigureLoadStatus(chapter); }});

    Object& sets = AddDebugList(AddPage(MenuState::OVERRIDE_VARIABLES, "VariableSets"), "List", ABOVE_KEYS);
    const auto variablesSet = story::ScriptableStoryVariablesSet::Read(Content::Table(STORY_VARIABLES_SET));
    // The sets are local too, so these buttons also capture by value.
    for (const story::ScriptableStoryValues& values : variablesSet.variablesSets)
        AddDebugButton(sets, values.name, {.size = KEY_SIZE},
                       {this, [this, values] { ConfigureVariablesStatus(values); }});
}

void DebugMenuController::BuildManualPages() {
    Object& chapter = AddPage(MenuState::MANUAL_SELECT_CHAPTER, "ManualChapter");
    chapterManualInput = AddNamedField(chapter, 0, "Script");
    nodeManualInput = AddNamedField(chapter, 1, "Node");
    chapterManualInput->next = nodeManualInput;
    manualChapterNotice =
        skin::AddLabel(chapter, "Notice", Row(2, 0, 2 * KEY_SIZE.x), {}, skin::BODY.Colored(palette::DANGER));
    AddDebugButton(chapter, "OK", CONFIRM_KEY, {this, &DebugMenuController::ManualChapterOKButtonPressed});

    Object& variables = AddPage(MenuState::MANUAL_OVERRIDE_VARIABLES, "ManualVariables");
    // The list starts empty. ManualOverrideVariablesButtonPressed fills it when the page is
    // opened.
    variableRows = AddDebugList(variables, "List", ABOVE_KEYS);
    AddDebugButton(variables, "OK", CONFIRM_KEY, {this, &DebugMenuController::ManualVariablesOKButtonPressed});
}

void BuildDebugTools(Object& scene, bool withHiddenButtons) {
    Object& canvas = AddPixelCanvas(scene, "DebugCanvas", CanvasOrder::DEBUG, DrawSpace::OVERLAY).GetObject();
    canvas.SetTag(tags::DEBUG_CANVAS);
    // The story finds the listing by its tag, so only the text is ever switched off, never its object.
    Text& listing =
        skin::AddLabel(canvas, "StoryVariables", {.anchor = Anchor::LEFT_EDGE, .position = {2, 0}, .size = {120, -32}},
                       {}, DEBUG_TEXT.Sized(3));
    listing.GetObject().SetTag(tags::DEBUG_TEXT);
    listing.SetColorTags(false);
    // Off until Enter reaches SHOW_VARIABLES.
    listing.SetEnabled(false);
    canvas.Add<DebugMenuController>(listing);
    // The menu controller keeps this canvas across scenes, so a randomiser added to it stays as
    // well.
    canvas.Add<DebugRandomizationController>();
    BuildDebugOverlays(scene);
    if (withHiddenButtons)
        AddDebugModeButtons(canvas);
}

} // namespace veyla::menus
