#pragma once

#include "engine/core/component.h"

#include <string>

namespace veyla {
class ObjectPool;
}

namespace veyla::puzzles {

/// Deals the lanes at random, each once before any comes again.
class GraffitiLanes {
public:
    static constexpr int COUNT = 8;

    int GetUnusedPosition();

private:
    std::vector<int> used;
};

/// While the player decides, the options drift across the wall like whispers.
class FinalBattleGraffitiTextsController : public Component {
public:
    explicit FinalBattleGraffitiTextsController(Handle<ObjectPool> pool) : pool(pool) {}

    void Begin(std::vector<std::string> options) { texts = std::move(options); }
    /// Makes no more of them, and fades out those that drift.
    void OnUserSentenceChosen();

private:
    static constexpr float SECONDS_APART = 1;

    void OnUpdate() override;
    void CreateText();

    Handle<ObjectPool> pool;
    /// Empty while it is inactive.
    std::vector<std::string> texts;
    GraffitiLanes lanes;
    float currentTime = 0;
};

/// `holder` is at the pixel scale. The texts lie at that order of the default sorting layer.
FinalBattleGraffitiTextsController& BuildGraffitiTexts(Object& holder, int sortingOrder);

} // namespace veyla::puzzles
