/*
 * Passes the cues of the monster's animator on to the battle. Two become queued events, while the
 * ground hit calls the controller directly, so its instance must exist when that cue comes.
 */
#include "puzzles/finalbattle/monster_events.h"

#include "engine/animation/animator.h"
#include "puzzles/finalbattle/final_battle_controller.h"

namespace veyla::puzzles {

void MonsterEvents::OnCreate() {
    const Handle<Animator> animator = GetObject().Get<Animator>();
    animator->OnCue("OnMonsterAnimationEnds", this, [] { QueueEvent(MonsterAnimationFinishedEvent{}); });
    animator->OnCue("OnMonsterTakesVeyla", this, [] { QueueEvent(MonsterTakesVeylaEvent{}); });
    animator->OnCue("OnMonsterHitsGround", this, [] { FinalBattleController::instance->OnMonsterHitsGround(); });
}

} // namespace veyla::puzzles
