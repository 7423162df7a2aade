#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace veyla {

struct UdpAnswer {
    enum class Outcome { RECEIVED, TIMED_OUT, FAILED };

    Outcome outcome = Outcome::FAILED;
    std::vector<std::uint8_t> bytes;
};

class Udp {
public:
    /// Sends one datagram to the first IPv4 address of `server` ("HOST" or "HOST:PORT") and waits for one from there.
    /// It blocks, but touches nothing of the engine, so it may run on any thread.
    static UdpAnswer Exchange(const std::string& server, int defaultPort, std::span<const std::uint8_t> request,
                              std::chrono::milliseconds timeout);
};

} // namespace veyla
