#pragma once

#include "engine/core/world.h"
#include "engine/engine.h"
#include "support/logged_errors.h"

#include <gtest/gtest.h>

namespace veyla {

/// A bare engine on a virtual clock, for tests that build a small scene of their own.
class EngineTest : public testing::Test {
protected:
    static EngineSettings DefaultSettings() {
        using namespace std::chrono_literals;
        return {.virtualStart = std::chrono::sys_days(2030y / 1 / 2) + 10h};
    }

    explicit EngineTest(const EngineSettings& settings = DefaultSettings()) : engine(settings) {}

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame)
            engine.Step();
    }

    void Run(double seconds) { Step(RoundToInt(seconds / Clock::FRAME_SECONDS)); }

    static Object& NewObject(std::string name = "Object", const Placement& placement = {}) {
        return World::SceneRoot().AddChild(std::move(name), placement);
    }

    LoggedErrors errors;
    Engine engine;
};

} // namespace veyla
