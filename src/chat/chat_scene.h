#pragma once

#include <functional>

namespace veyla {
class GenericButtonScript;
class Object;
} // namespace veyla

namespace veyla::chat {

struct ChatSceneSettings {
    /// Makes the power key open the save-and-quit prompt, which it builds in `layer`, over the whole chat. The prompt
    /// implements QuitPromptPort.
    std::function<void(GenericButtonScript& powerKey, Object& layer)> addQuitPrompt;
};

/// Scene 5, which starts a play session: the chat screen and the story, both kept across scenes. Loaded again while
/// the session runs, it adds only its camera. It does not fade itself in.
void BuildStartScene(Object& scene, const ChatSceneSettings& settings = {});

/// Scene 6, to which the story returns to show the session's chat screen.
void BuildScreenScene(Object& scene);

} // namespace veyla::chat
