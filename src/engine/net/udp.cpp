/*
 * Sends one request over a new socket and waits for one answer. Exchange resolves the server,
 * connects, sends and lets Receive wait; a step that fails leads to a FAILED answer, which is what
 * a default UdpAnswer says.
 */
#include "engine/net/udp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace veyla {

namespace {

constexpr std::size_t MAX_DATAGRAM_BYTES = 65536;

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

Addresses Resolve(const std::string& server, int defaultPort) {
    // "host:7000" gives port 7000. Without a colon, substr takes the whole text as the host and
    // defaultPort applies.
    const std::size_t colon = server.rfind(':');
    const std::string host = server.substr(0, colon);
    const std::string port = colon == std::string::npos ? std::to_string(defaultPort) : server.substr(colon + 1);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    return {getaddrinfo(host.c_str(), port.c_str(), &hints, &found) == 0 ? found : nullptr, freeaddrinfo};
}

UdpAnswer Receive(int socket, std::chrono::milliseconds timeout) {
    pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
    const int ready = poll(&waiting, 1, static_cast<int>(timeout.count()));
    // A signal can end the wait early, and that counts as a time-out too.
    if (ready == 0 || (ready < 0 && errno == EINTR)) {
        return {UdpAnswer::Outcome::TIMED_OUT, {}};
    }
    std::vector<std::uint8_t> bytes(MAX_DATAGRAM_BYTES);
    // poll can report a socket whose datagram is then discarded, or one with an error; without
    // MSG_DONTWAIT the first could block past the time-out. An empty datagram gives 0 and is
    // RECEIVED.
    const ssize_t count = recv(socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
    if (count < 0) {
        return {};
    }
    bytes.resize(static_cast<std::size_t>(count));
    return {UdpAnswer::Outcome::RECEIVED, std::move(bytes)};
}

} // namespace

UdpAnswer Udp::Exchange(const std::string& server, int defaultPort, std::span<const std::uint8_t> request,
                        std::chrono::milliseconds timeout) {
    const Addresses address = Resolve(server, defaultPort);
    const int descriptor = address ? socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0) : -1;
    if (descriptor < 0) {
        return {};
    }
    // Connecting a UDP socket sends nothing. It fixes the peer, so datagrams from other addresses
    // are not delivered here.
    const bool sent = connect(descriptor, address->ai_addr, address->ai_addrlen) == 0 &&
                      send(descriptor, request.data(), request.size(), 0) >= 0;
    UdpAnswer answer = sent ? Receive(descriptor, timeout) : UdpAnswer();
    close(descriptor);
    return answer;
}

} // namespace veyla
