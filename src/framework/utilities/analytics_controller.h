#pragma once

#include "engine/core/clock.h"
#include "engine/core/component.h"

#include <string_view>

namespace veyla {

/// Where the game reports what players do. This edition records none of it.
class AnalyticsController : public Singleton<AnalyticsController> {
public:
    static void ReportError(std::string_view /*condition*/, std::string_view /*stackTrace*/) {}
    static void KeyDecision(int /*chapterNum*/, int /*answer*/) {}
    static void StartChapter(int /*chapterNum*/) {}
    static void EndPuzzle(std::string_view /*puzzleID*/) {}
    static void PuzzlePlateCompleted(std::string_view /*plateID*/) {}
    static void RestartGame() {}
    static void RestartChapter(std::string_view /*newChapter*/) {}
    static void Kill(std::string_view /*sceneID*/) {}
    static void NewInventoryItemAcquired(std::string_view /*itemId*/) {}

    static void StartPuzzle() {
        if (instance)
            instance->puzzleStartTime = Clock::RealTime();
    }

    /// Seconds since launch.
    double puzzleStartTime = 0;

private:
    void OnCreate() override { GetObject().KeepAcrossScenes(); }
};

} // namespace veyla
