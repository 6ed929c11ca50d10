#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace Brackenvow::Testing
{

/// A bare TCP socket on loopback, for peers that misbehave. Left alone, it holds a port that refuses connections.
class RawSocket
{
public:
    RawSocket()
    {
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof address;
        std::ignore = bind(_descriptor, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(_descriptor, reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
    }

    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;
    ~RawSocket() { close(_descriptor); }

    int Port() const { return _port; }
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(_port); }

    /// Lets callers connect, and never says a word to them.
    void ListenInSilence() { listen(_descriptor, 16); }

    bool HasCaller() const
    {
        pollfd waiting{.fd = _descriptor, .events = POLLIN};
        return poll(&waiting, 1, 0) > 0;
    }

    /// The next caller's connection, which the test must close.
    int Accept() { return accept4(_descriptor, nullptr, nullptr, SOCK_CLOEXEC); }

    void ConnectAndSend(int port, std::string_view bytes)
    {
        const sockaddr_in address = Loopback(port);
        std::ignore = connect(_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    std::string ReadToEnd()
    {
        std::string all;
        char block[4096];
        for (ssize_t size; (size = read(_descriptor, block, sizeof block)) > 0;)
            all.append(block, static_cast<std::size_t>(size));
        return all;
    }

private:
    static sockaddr_in Loopback(int port)
    {
        return {.sin_family = AF_INET,
                .sin_port = htons(static_cast<std::uint16_t>(port)),
                .sin_addr = {htonl(INADDR_LOOPBACK)}};
    }

    const int _descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int _port = 0;
};

} // namespace Brackenvow::Testing
