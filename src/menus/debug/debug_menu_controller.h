#pragma once

#include "menus/debug/developer_load.h"
#include "story/ports.h"

namespace veyla {
class Text;
class TextField;
} // namespace veyla

namespace veyla::menus {

inline constexpr const char* LOAD_CHAPTER_CONFIGURATION = "DebugMenuConfiguration/LOAD_CHAPTER_CONFIGURATION.json";
inline constexpr const char* STORY_VARIABLES_SET = "DebugMenuConfiguration/STORY_VARIABLES_SET.json";

/// Over the menu, starts the story at any script and node with chosen variables. Over any other scene, lists the
/// story's variables. It builds its panels on its own object, a canvas, when it is first shown.
class DebugMenuController : public Singleton<DebugMenuController>, public story::DebugMenuPort {
public:
    enum class MenuState {
        HIDDEN,
        MAIN,
        SELECT_CHAPTER,
        MANUAL_SELECT_CHAPTER,
        OVERRIDE_VARIABLES,
        MANUAL_OVERRIDE_VARIABLES,
        SHOW_VARIABLES,
    };

    explicit DebugMenuController(Handle<Text> storyVariablesText) : storyVariablesText(storyVariablesText) {}

    void ActivateDebugMenu(bool active);
    bool IsConfigurationLoaded() const override { return configurationLoaded; }

private:
    void OnCreate() override;
    void OnSceneLoaded();
    void Enter(MenuState state, bool offerLoad = false);
    void BackButtonPressed() { Enter(MenuState::MAIN, chapterToLoad.has_value()); }

    void ConfigureLoadStatus(const story::ChapterConfiguration& chapter);
    void ManualChapterOKButtonPressed();
    void ConfigureVariablesStatus(const story::ScriptableStoryValues& values);
    void ManualOverrideVariablesButtonPressed();
    void ManualVariablesOKButtonPressed();
    void LoadButtonPressed();
    void ShowStatus();

    void BuildPanels();
    Object& AddPage(MenuState state, std::string name);
    void BuildMainPage();
    void BuildListPages();
    void BuildManualPages();

    Handle<Text> storyVariablesText;
    Handle<Object> window;
    std::vector<std::pair<MenuState, Handle<Object>>> pages;
    Handle<Object> backButton;
    Handle<Object> loadButton;
    Handle<Text> configurationStatus;
    Handle<TextField> chapterManualInput;
    Handle<TextField> nodeManualInput;
    Handle<Text> manualChapterNotice;
    Handle<Object> variableRows;

    std::optional<story::ChapterConfiguration> chapterToLoad;
    StoryValueList storyValuesToLoad;
    std::string storyValuesName;
    bool configurationLoaded = false;
};

/// The debug canvas and the overlays, for the whole run, after the settings. `withHiddenButtons` adds the buttons that
/// switch them on.
void BuildDebugTools(Object& scene, bool withHiddenButtons);

} // namespace veyla::menus
