#pragma once

#include "engine/core/service.h"

#include <chrono>
#include <optional>

namespace veyla {

/// Whether the device has a network at all. It says nothing about any server.
class Reachability : public Service<Reachability> {
public:
    /// True when an interface other than loopback is up and has an address. Cheap enough to ask every frame.
    static bool IsReachable();
    /// Fixes the answer, for tests and walks; nothing lets the device decide again.
    static void Override(std::optional<bool> reachable);

private:
    std::optional<bool> forced;
    bool reachable = false;
    std::chrono::steady_clock::time_point nextCheck;
};

} // namespace veyla
