/*
 * Answers from a cached look at the network interfaces, renewed by IsReachable at most once per
 * CHECK_INTERVAL, unless Override has fixed the answer.
 */
#include "engine/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace veyla {

namespace {

constexpr std::chrono::seconds CHECK_INTERVAL{2};

bool IsUsable(const ifaddrs& entry) {
    // Loopback is in the mask but not in the expected value, so it must be off while the other two
    // are on.
    const bool isRunning = (entry.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
    // The system may list entries without an address or with one of another family.
    return isRunning && entry.ifa_addr != nullptr &&
           (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
}

bool HasUsableInterface() {
    ifaddrs* entries = nullptr;
    if (getifaddrs(&entries) != 0) {
        return false;
    }
    bool found = false;
    for (const ifaddrs* entry = entries; entry != nullptr && !found; entry = entry->ifa_next) {
        found = IsUsable(*entry);
    }
    freeifaddrs(entries);
    return found;
}

} // namespace

bool Reachability::IsReachable() {
    Reachability& self = Current();
    if (self.forced) {
        return *self.forced;
    }
    // nextCheck starts at the clock's epoch, so the first unforced call looks at once.
    if (const auto now = std::chrono::steady_clock::now(); now >= self.nextCheck) {
        self.reachable = HasUsableInterface();
        self.nextCheck = now + CHECK_INTERVAL;
    }
    return self.reachable;
}

void Reachability::Override(std::optional<bool> reachable) {
    Current().forced = reachable;
}

} // namespace veyla
