/*
 * Shows which ending the player has reached and starts the game over from there. OnStart reads the
 * ending from the session's story variables, where it counts from 1, and turns it into a lit bar
 * and two term keys. The button and the pad's Action1 both lead to OnClickRestart, which tells the
 * flow that the finale has ended before it clears the saved data and sets the time counters back.
 * BuildFinaleScene makes the bars and labels first, since the controller takes them in its
 * constructor.
 */
#include "menus/endings/finale_controller.h"

#include "engine/core/strings.h"
#include "framework/input/input_controller.h"
#include "framework/ui/skin.h"
#include "story/flow/flow_controller.h"
#include "story/saves/persistent_data_controller.h"
#include "story/saves/player_prefs_utils.h"
#include "story/time/time_controller.h"

#include <fmt/format.h>

namespace veyla::menus {
namespace {

// The index is the ending, counted from 0, and the value is its bar, counted from the left. A
// stored ending of 4 has index 3 and so lights bar 4, the fifth in the row.
constexpr std::array BAR_OF_ENDING{0, 1, 2, 4, 3, 5, 6};
constexpr int ENDING_COUNT = BAR_OF_ENDING.size();

/// From 1.
std::optional<int> EndingReached() {
    const Handle<story::FlowVariableStorage> variables = story::SessionVariables();
    // Without session variables the main ending is shown, rather than none.
    if (!variables)
        return 1;
    const auto ending = ParseInteger(variables->GetValue(story::Variables::FINAL_PUNCTUATION).AsString());
    // Text that is not a number, or a number outside 1 to 7, gives nullopt. This also keeps the
    // at() calls of SetEndingActive in range, since they throw beyond it.
    return ending && *ending >= 1 && *ending <= ENDING_COUNT ? ending : std::nullopt;
}

AlternativeEndingsBars& AddBars(Object& panel) {
    constexpr float STEP = 18;
    Object& rail = skin::AddPicture(panel, "Bars", {.position = {0, -14}}, "screens/endings/rail").GetObject();
    std::vector<Handle<Image>> bars;
    for (int bar = 0; bar < ENDING_COUNT; ++bar) {
        // Centres the row on the rail: of the seven bars, bar 3 stands at 0 and the outer two at
        // -54 and 54.
        const float x = STEP * (static_cast<float>(bar) - (ENDING_COUNT - 1) / 2.0f);
        bars.emplace_back(
            skin::AddPicture(rail, "Bar", {.position = {x, 1}, .pivot = Vec2{0.5f, 1}}, "screens/endings/bar"));
    }
    return rail.Add<AlternativeEndingsBars>(std::move(bars));
}

} // namespace

void AlternativeEndingsBars::SetEndingActive(int endingIndex) {
    barImages.at(BAR_OF_ENDING.at(endingIndex))
        ->SetSprite(endingIndex == 0 ? "screens/endings/bar_main" : "screens/endings/bar_alternative");
}

void FinaleController::OnStart() {
    const std::optional<int> ending = EndingReached();
    // The panel then keeps what BuildFinaleScene gave it: the title Finale/[THE_END], an empty
    // description and no lit bar.
    if (!ending)
        return;
    alternativeEndingsBars->SetEndingActive(*ending - 1);
    SetTerm(*titleText, fmt::format("Achievements/[FINAL_{}_TITLE]", *ending));
    SetTerm(*descriptionText, fmt::format("Achievements/[FINAL_{}_DESC]", *ending));
}

void FinaleController::OnUpdate() {
    if (InputController::instance->WasPressedInput(ControlType::Action1))
        OnClickRestart();
}

void FinaleController::OnClickRestart() {
    // The flow controller may be absent here, but the data and time controllers below must exist.
    if (story::FlowController::instance)
        story::FlowController::instance->FinaleEnded();
    story::PersistentDataController::instance->ClearAllPersistentData();
    story::TimeController& time = *story::TimeController::instance;
    time.StopCountingTimeAway();
    time.StopCountingTimeStayed();
    time.ResetTimeStayed();
    time.InitializeTimeAway();
    // Comes after the clearing, so that the mark is set whatever the clearing removes.
    story::PlayerPrefsUtils::StoreIsGameFinished(true);
}

void BuildFinaleScene(Object& scene) {
    AddPixelCamera(scene);
    Object& canvas = AddPixelCanvas(scene, "Canvas", CanvasOrder::SCENE).GetObject();
    skin::AddPicture(canvas, "Dawn", {}, "screens/endings/dawn");
    Object& panel = skin::AddPanel(canvas, "Panel", {.position = {-39, 0}, .size = {176, 148}}, skin::DIALOG);
    skin::AddLabel(panel, "Caption", {.position = {0, 60}, .size = {140, 9}}, "Finale/[YOUR_ENDING]",
                   skin::HEADING.Sized(6));
    Text& title =
        skin::AddLabel(panel, "Title", {.position = {0, 46}, .size = {152, 18}}, "Finale/[THE_END]", skin::TITLE);
    skin::AddPicture(panel, "Divider", {.position = {0.5f, 33.5f}}, skin::DIVIDER);
    Text& description = skin::AddLabel(panel, "Description", {.position = {0, 10}, .size = {148, 36}}, {});
    auto& finale = panel.Add<FinaleController>(AddBars(panel), title, description);

    auto& restart = skin::AddButton(panel, "RestartButton", {.position = {0, -55}, .size = {92, skin::BUTTON_SIZE.y}},
                                    {.term = "Finale/[RESTART]"});
    skin::AddPadGlyph(restart.GetObject(), ControlType::Action1, {.anchor = Anchor::RIGHT, .position = {14, 0.5f}});
    restart.buttonPressedCallback.Connect(&finale, &FinaleController::OnClickRestart);
}

} // namespace veyla::menus
