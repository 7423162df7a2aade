/*
 * Answers time requests over UDP from a thread of its own, with packets the test prepared. The
 * constructor binds the socket before the thread starts, so the address is known at once. The
 * destructor ends the thread's blocking receive before it closes the socket.
 */
#include "support/sntp_test_server.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace veyla {

SntpServer::SntpServer(std::vector<Packet> replies) : descriptor(socket(AF_INET, SOCK_DGRAM, 0)) {
    // The port is left at zero, so the system picks a free one and getsockname tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof(address);
    EXPECT_EQ(bind(descriptor, reinterpret_cast<sockaddr*>(&address), length), 0);
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    thread = std::thread(&SntpServer::Serve, this, std::move(replies));
}

SntpServer::~SntpServer() {
    shutdown(descriptor, SHUT_RDWR);
    thread.join();
    close(descriptor);
}

SntpServer::Packet SntpServer::Reply(std::uint32_t seconds, std::uint8_t header, std::uint8_t stratum) {
    Packet packet(48);
    packet[0] = header;
    packet[1] = stratum;
    // Highest byte first: 0x01020304 fills bytes 40 to 43 with 1, 2, 3, 4.
    for (int index = 0; index < 4; ++index) {
        packet[40 + index] = static_cast<std::uint8_t>(seconds >> (24 - 8 * index));
    }
    return packet;
}

std::string SntpServer::Address() const {
    return fmt::format("127.0.0.1:{}", port);
}

void SntpServer::Serve(const std::vector<Packet>& replies) {
    Packet request(64);
    sockaddr client{};
    socklen_t length = sizeof(client);
    while (recvfrom(descriptor, request.data(), request.size(), 0, &client, &length) == 48 && request[0] == 0x1B) {
        // The last reply repeats: with two, three requests get replies 0, 1 and 1. The list needs
        // at least one entry, and silent turns count too.
        const Packet& reply = replies[std::min(requests++, replies.size() - 1)];
        if (!reply.empty()) {
            sendto(descriptor, reply.data(), reply.size(), 0, &client, length);
        }
    }
}

} // namespace veyla
