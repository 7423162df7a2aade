#pragma once

#include "engine/ui/text.h"

namespace veyla::scenes {

/// Fades in the verse that the story asked for and then its poet's name, lets both go, and ends the story's wait.
class IlvaneController : public Component {
public:
    IlvaneController(Handle<Text> sentence, Handle<Text> dorrenIlvane)
        : sentence(sentence), dorrenIlvane(dorrenIlvane) {}

private:
    static constexpr float OPENING_WAIT = 2;
    static constexpr float SPEED = 5;
    static constexpr float SPEED_FAST = 2;
    static constexpr float QUOTE_LINGERS = 0.5f;
    static constexpr float CHARACTERS_READ_A_SECOND = 10;

    void OnStart() override;
    Routine Show(float pauseTime);

    Handle<Text> sentence;
    Handle<Text> dorrenIlvane;
};

void BuildIlvaneScene(Object& scene);

} // namespace veyla::scenes
