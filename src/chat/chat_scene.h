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

/// Starts a play session: the chat screen and the story, both kept across scenes. While one runs it does nothing.
void BuildPlaySession(Object& scene, const ChatSceneSettings& settings = {});

} // namespace veyla::chat
