#pragma once

#include "engine/core/component.h"
#include "framework/events/event_manager.h"

namespace veyla::puzzles {

struct MonsterAnimationFinishedEvent : GameStandardEvent {};
/// A deadly attack has reached her.
struct MonsterTakesVeylaEvent : GameStandardEvent {};

/// Answers the cues of the monster's animator, which is on the same object. Every attack must end with
/// "OnMonsterAnimationEnds": the battle waits for it.
class MonsterEvents : public Component {
    void OnCreate() override;
};

} // namespace veyla::puzzles
