/*
 * Reads the story's variables and scene id from the live session at each call and caches nothing,
 * so callers may ask at moments when no session exists.
 */
#include "scenes/story_facts.h"

#include "story/flow/flow_controller.h"

namespace veyla::scenes {

bool IsTrueInStory(std::string_view variable) {
    const auto variables = story::SessionVariables();
    return variables && variables->GetValue(variable).AsBool();
}

std::string TextInStory(std::string_view variable) {
    const auto variables = story::SessionVariables();
    return variables ? variables->GetValue(variable).AsString() : "";
}

std::string CurrentSceneId() {
    return story::FlowController::instance ? story::FlowController::instance->GetInterludeInfo().sceneId : "";
}

} // namespace veyla::scenes
