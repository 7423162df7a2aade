#include "story/time/network_time.h"

#include "engine/net/udp.h"

#include <array>

namespace veyla::story {

namespace {

using namespace std::chrono;

constexpr int SNTP_PORT = 123;
constexpr int TRIES = 3;
constexpr std::size_t PACKET_BYTES = 48;
/// No leap warning, version 3, client mode.
constexpr std::uint8_t REQUEST_HEADER = 0x1B;
constexpr std::uint8_t MODE_BITS = 0x07;
constexpr std::uint8_t SERVER_MODE = 4;
/// A server that says its own clock is not synchronised, by these bits, or that answers with stratum 0, a
/// kiss-o'-death, has no time to give (RFC 4330, section 5).
constexpr int LEAP_SHIFT = 6;
constexpr std::uint8_t UNSYNCHRONISED = 3;
constexpr std::size_t STRATUM_OFFSET = 1;
constexpr std::size_t SECONDS_OFFSET = 40;
constexpr std::size_t FRACTION_OFFSET = 44;
constexpr UtcTime EPOCH = sys_days(1900y / 1 / 1);
/// The 32-bit count of seconds starts again in 2036; by RFC 4330 its lower half means the new era.
constexpr std::int64_t ERA_SECONDS = std::int64_t{1} << 32;

std::int64_t ReadBigEndian(std::span<const std::uint8_t> packet, std::size_t offset) {
    std::int64_t value = 0;
    for (const std::uint8_t byte : packet.subspan(offset, sizeof(std::uint32_t))) {
        value = value << 8 | byte;
    }
    return value;
}

std::optional<UtcTime> ReadTransmitTime(std::span<const std::uint8_t> packet) {
    if (packet.size() < PACKET_BYTES || (packet[0] & MODE_BITS) != SERVER_MODE ||
        packet[0] >> LEAP_SHIFT == UNSYNCHRONISED || packet[STRATUM_OFFSET] == 0) {
        return std::nullopt;
    }
    const std::int64_t whole = ReadBigEndian(packet, SECONDS_OFFSET);
    const std::int64_t fraction = ReadBigEndian(packet, FRACTION_OFFSET);
    if (whole == 0) {
        return std::nullopt;
    }
    const seconds sinceEpoch(whole < ERA_SECONDS / 2 ? whole + ERA_SECONDS : whole);
    return EPOCH + sinceEpoch + milliseconds((fraction * 1000) >> 32);
}

} // namespace

std::optional<UtcTime> GetNetworkTime(const TimeServer& server) {
    const std::array<std::uint8_t, PACKET_BYTES> request{REQUEST_HEADER};
    for (int attempt = 0; attempt < TRIES && !server.address.empty(); ++attempt) {
        const UdpAnswer answer = Udp::Exchange(server.address, SNTP_PORT, request, server.timeout);
        if (answer.outcome != UdpAnswer::Outcome::TIMED_OUT) {
            return ReadTransmitTime(answer.bytes);
        }
    }
    return std::nullopt;
}

} // namespace veyla::story
