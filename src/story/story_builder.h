#pragma once

#include "story/flow/flow_controller.h"

#include <string>

namespace veyla::story {

/// Adds what the story keeps for the whole run: the random arrays, and the client of the answer statistics at
/// `webServer` (a scheme and host, or empty for none).
Object& BuildStoryServices(Object& parent, std::string webServer);

/// Makes `gameController`, an object of the chat scene that holds the dialogue UI, the story's half of a play session:
/// it gets the tag "GameController", the variables, the runner and the children "Flow", "Inventory" and "Commands",
/// and is kept across scenes. Built again while a session runs, the new object destroys itself.
///
/// Call it before adding components that need FlowController::instance at their creation. The interruption card is
/// added below `settings.screenCanvasObject`.
void BuildStorySession(Object& gameController, Handle<DialogueUIBehaviour> dialogueUI, FlowSettings settings);

} // namespace veyla::story
