/*
 * Chooses a branch number on each entry to an animator state, either independently or from a
 * shuffled array in RandomizationController, and counts the picks to know when to leave.
 */
#include "story/relation/randomizer_behavior.h"

#include "engine/core/random.h"
#include "engine/resources/json.h"
#include "story/relation/randomization_controller.h"

namespace veyla::story {
namespace {

constexpr int MIN_BLOCKS = 5;
// The upper end is exclusive, so a behaviour gets 5 to 9 blocks.
constexpr int MAX_BLOCKS = 10;

} // namespace

// The tag before the id keeps the array out of the save. The number of blocks is drawn once, here.
RandomizerBehavior::RandomizerBehavior(const Json& settings)
    : numItems(settings.Require("numItems").Int()), useNonRepeatingRandom(settings["useNonRepeatingRandom"].Bool()),
      infinite(settings["infinite"].Bool()),
      randomizerArray(std::string(RandomizationController::DONT_SAVE_TAG) + settings["randomizerId"].String()),
      numBlocks(Random::Range(MIN_BLOCKS, MAX_BLOCKS)) {}

void RandomizerBehavior::OnStateEnter(Animator& animator) {
    // With five blocks, entries one to five pick a branch and the sixth leaves.
    if (!infinite && randomizedBlocks >= numBlocks) {
        animator.SetTrigger("ExitState");
        return;
    }
    animator.SetInteger("RandomIndex", Pick());
    ++randomizedBlocks;
}

int RandomizerBehavior::Pick() {
    if (!useNonRepeatingRandom)
        return Random::Range(0, numItems);
    RandomizationController& arrays = *RandomizationController::instance;
    // The controller keeps arrays by id, so one may be left from earlier use. The first pick
    // replaces it; later picks go on through it.
    if (randomizedBlocks == 0)
        arrays.ForceReset(randomizerArray, numItems);
    arrays.AddIfNecessaryAndRandomize(randomizerArray, numItems);
    return arrays.GetNaturalElementForId(randomizerArray);
}

} // namespace veyla::story
