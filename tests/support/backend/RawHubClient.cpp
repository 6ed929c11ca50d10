/*
 * Speaks just enough HTTP and WebSocket over a blocking socket to join a hub. The constructor
 * connects, asks for the upgrade and sends the hub's handshake; after that, SendFrame writes
 * single text frames and ReadToTheEnd collects raw bytes, frame headers included, until the
 * connection ends.
 */
#include "support/backend/RawHubClient.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>

namespace Brackenvow::Testing
{

RawHubClient::RawHubClient(int port, const std::string& authorization)
    : _descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // A small window, so that the kernels hold little of what the server sends.
    const int window = 4096;
    // This has to come before connect, because TCP agrees on its window scale while connecting.
    setsockopt(_descriptor, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        !Write("GET /s/c HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
               "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nAuthorization: " +
               authorization + "\r\n\r\n"))
    {
        // The destructor does not run when a constructor throws, so the descriptor is closed here.
        close(_descriptor);
        throw std::runtime_error("The server is not there.");
    }

    // As a client does, it speaks WebSocket only once the server has agreed to.
    std::string answer;
    // Reading byte by byte stops exactly at the blank line, so frames that follow at once stay in
    // the socket for ReadToTheEnd.
    for (char byte; !answer.ends_with("\r\n\r\n") && recv(_descriptor, &byte, 1, 0) == 1;)
        answer += byte;
    if (!answer.starts_with("HTTP/1.1 101") || !SendFrame("{\"protocol\":\"json\",\"version\":1}\x1e"))
    {
        close(_descriptor);
        throw std::runtime_error("The server refused the hub: " + answer);
    }
}

RawHubClient::~RawHubClient()
{
    close(_descriptor);
}

bool RawHubClient::SendFrame(const std::string& text)
{
    // A final frame of text.
    std::string frame = "\x81";
    // The top bit of the length byte marks the frame as masked. A text of 5 bytes gives 0x85; one
    // of 300 gives 0xfe, then 0x01 0x2c.
    if (text.size() < 126)
        frame += static_cast<char>(0x80 | text.size());
    else
    {
        // The length in two bytes or in eight, most significant first.
        const int bytes = text.size() < (1 << 16) ? 2 : 8;
        frame += static_cast<char>(bytes == 2 ? 0xfe : 0xff);
        for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
            frame += static_cast<char>((text.size() >> shift) & 0xff);
    }
    // A key of zeros leaves the text as it is.
    return Write(frame + std::string(4, '\0') + text);
}

std::optional<std::string> RawHubClient::ReadToTheEnd()
{
    std::string all;
    char block[1 << 16];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline)
    {
        pollfd readable{.fd = _descriptor, .events = POLLIN};
        // The short wait lets the loop look at the deadline even if the server stays silent.
        if (poll(&readable, 1, 100) <= 0)
            continue;
        const ssize_t size = recv(_descriptor, block, sizeof block, 0);
        // An orderly end (0) and a broken connection (-1) both count as the end.
        if (size <= 0)
            return all;
        all.append(block, static_cast<std::size_t>(size));
    }
    return std::nullopt;
}

bool RawHubClient::Write(const std::string& bytes)
{
    // A partial send counts as failure, and MSG_NOSIGNAL turns a closed peer into an error instead
    // of a SIGPIPE.
    return send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

} // namespace Brackenvow::Testing
