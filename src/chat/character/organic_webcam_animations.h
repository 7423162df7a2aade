#pragma once

#include "engine/core/component.h"

#include <set>
#include <string>
#include <vector>

namespace veyla::story {
struct ChangeScriptEvent;
}

namespace veyla::chat {

struct OrganicAnimaton {
    /// An AnimationState.
    std::string name;
    int probability = 0;
    bool oncePerChapter = false;
};

/// The small things that the character does when she pauses in the middle of a line.
class OrganicWebcamAnimations : public Singleton<OrganicWebcamAnimations> {
public:
    /// The list must not be empty.
    explicit OrganicWebcamAnimations(std::vector<OrganicAnimaton> organicAnimations);

    /// A name for PlayAnimation. It tries not to repeat a once-per-chapter animation.
    std::string ChooseAnimation();

private:
    static constexpr int MAX_ITERATIONS = 5;

    void OnCreate() override;
    void OnChangeScriptEvent(const story::ChangeScriptEvent&) { usedInThisChapter.clear(); }

    std::vector<OrganicAnimaton> organicAnimations;
    std::vector<int> weights;
    std::set<std::string> usedInThisChapter;
};

} // namespace veyla::chat
