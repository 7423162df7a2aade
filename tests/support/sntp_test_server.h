#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace veyla {

/// An SNTP server on loopback that gives its replies in turn. An empty one is silence.
class SntpServer {
public:
    using Packet = std::vector<std::uint8_t>;

    explicit SntpServer(std::vector<Packet> replies);
    ~SntpServer();
    SntpServer(const SntpServer&) = delete;
    SntpServer& operator=(const SntpServer&) = delete;

    static Packet Reply(std::uint32_t seconds, std::uint8_t header = 0x1C, std::uint8_t stratum = 2);

    std::string Address() const;

    std::atomic<std::size_t> requests = 0;

private:
    void Serve(const std::vector<Packet>& replies);

    int descriptor;
    int port = 0;
    std::thread thread;
};

} // namespace veyla
