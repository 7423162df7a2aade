/*
 * Picks her small gestures at random by weight and remembers which once-per-chapter ones it has
 * handed out. A ChangeScriptEvent empties that memory.
 */
#include "chat/character/organic_webcam_animations.h"

#include "chat/character/weighted_pick.h"
#include "story/story_events.h"

namespace veyla::chat {

OrganicWebcamAnimations::OrganicWebcamAnimations(std::vector<OrganicAnimaton> organicAnimations)
    : organicAnimations(std::move(organicAnimations)) {
    // Keeps `weights` parallel to the list, so a drawn index fits both. `this->` matters: the
    // parameter of the same name has been moved from.
    for (const OrganicAnimaton& animation : this->organicAnimations)
        weights.push_back(animation.probability);
}

void OrganicWebcamAnimations::OnCreate() {
    Listen(&OrganicWebcamAnimations::OnChangeScriptEvent);
}

std::string OrganicWebcamAnimations::ChooseAnimation() {
    for (int attempt = 0; attempt < MAX_ITERATIONS; ++attempt) {
        const std::optional<int> index = PickByWeight(weights);
        if (!index)
            break;
        const OrganicAnimaton& candidate = organicAnimations[*index];
        // The insertion both tests and records: it fails for a name already used, which costs one
        // attempt. Animations without the flag never enter the set.
        if (!candidate.oncePerChapter || usedInThisChapter.insert(candidate.name).second)
            return candidate.name;
    }
    // The last resort ignores the weights and may repeat a once-per-chapter animation. It's why
    // the list must not be empty.
    return Random::Pick(organicAnimations).name;
}

} // namespace veyla::chat
