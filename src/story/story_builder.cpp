/*
 * Assembles the story's objects: services that last for the whole run, and one play session around
 * the dialogue runner. Components are added in the order in which they need each other, as later
 * ones take references to earlier ones. FlowController::instance tells whether a session already
 * exists.
 */
#include "story/story_builder.h"

#include "framework/constants.h"
#include "story/commands/character_commands.h"
#include "story/commands/story_custom_commands.h"
#include "story/flow/scene_commands.h"
#include "story/relation/nodes_history_controller.h"
#include "story/relation/randomization_controller.h"
#include "story/statistics/database_questions_controller.h"
#include "story/titles/interruption_card.h"

namespace veyla::story {
namespace {

// The table goes on before the command components that the caller adds to the same object.
Object& AddCommandCarrier(Object& parent, std::string name) {
    Object& carrier = parent.AddChild(std::move(name));
    carrier.Add<CommandTable>();
    return carrier;
}

} // namespace

Object& BuildStoryServices(Object& parent, std::string webServer) {
    Object& services = parent.AddChild("StoryServices");
    services.KeepAcrossScenes();
    services.Add<RandomizationController>();
    services.Add<DatabaseQuestionsController>(std::move(webServer));
    return services;
}

void BuildStorySession(Object& gameController, Handle<DialogueUIBehaviour> dialogueUI, FlowSettings settings) {
    // The running session stays as it is, and the settings and dialogue UI passed in are not used.
    if (FlowController::instance) {
        gameController.SetActive(false);
        gameController.Destroy();
        return;
    }
    gameController.SetTag(tags::GAME_CONTROLLER);
    gameController.KeepAcrossScenes();
    // First, because the runner, the node history and the custom commands all refer to it.
    auto& variables = gameController.Add<FlowVariableStorage>();
    auto& runner = gameController.Add<DialogueRunner>(variables, dialogueUI);
    gameController.Add<NodesHistoryController>(variables);

    Object& flowObject = AddCommandCarrier(gameController, "Flow");
    auto& flow = flowObject.Add<FlowController>(runner, std::move(settings));
    flowObject.Add<SceneCommands>(flow);
    flowObject.Add<CharacterCommands>(flow);
    AddCommandCarrier(gameController, "Inventory").Add<InventoryCommands>();
    AddCommandCarrier(gameController, "Commands").Add<StoryCustomCommands>(variables);
    // Read from flow, since the parameter was moved from above. Without a canvas no card is built.
    if (flow.settings.screenCanvasObject)
        flow.interruptionCard = BuildInterruptionCard(*flow.settings.screenCanvasObject);
}

} // namespace veyla::story
