#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace Brackenvow::Testing
{

/// A bare TCP socket on loopback, for peers that misbehave. Left alone, it holds a port that refuses connections.
/// A read that hears nothing for a minute gives up, so that a test fails where it would hang.
class RawSocket
{
public:
    /// Any address of 127.0.0.0/8, for a peer that is to look like another machine.
    explicit RawSocket(const char* loopbackAddress = "127.0.0.1")
    {
        sockaddr_in address = Loopback(0);
        inet_pton(AF_INET, loopbackAddress, &address.sin_addr);
        socklen_t size = sizeof address;
        std::ignore = bind(_descriptor, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(_descriptor, reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
        const timeval patience{.tv_sec = 60};
        setsockopt(_descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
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

    void Send(std::string_view bytes) { send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    std::string ReadToEnd()
    {
        std::string all = std::exchange(_unread, {});
        while (ReadSome(all))
            continue;
        return all;
    }

    /// Without waiting: whether the peer has closed or reset the connection already. What it has sent stays unread.
    bool HasEndedAlready()
    {
        pollfd readable{.fd = _descriptor, .events = POLLIN};
        while (!_hasEnded && poll(&readable, 1, 0) > 0 && ReadSome(_unread))
            continue;
        return _hasEnded;
    }

    /// Whether the peer has closed or reset the connection, as a read has found.
    bool HasEnded() const { return _hasEnded; }

    /// One answer with a Content-Length, whole; what follows it stays for the next read.
    std::string ReadAnswer()
    {
        std::size_t headEnd;
        while ((headEnd = _unread.find("\r\n\r\n")) == std::string::npos && ReadSome(_unread))
            continue;
        if (headEnd == std::string::npos)
            return std::exchange(_unread, {});

        constexpr std::string_view field = "\r\nContent-Length: ";
        const std::size_t length = _unread.find(field);
        const std::size_t size =
            headEnd + 4 + (length < headEnd ? std::strtoull(_unread.c_str() + length + field.size(), nullptr, 10) : 0);
        while (_unread.size() < size && ReadSome(_unread))
            continue;
        std::string answer = _unread.substr(0, size);
        _unread.erase(0, size);
        return answer;
    }

    /// Reads once, and returns what came: at least a byte unless the connection has ended.
    std::string ReadSome()
    {
        std::string some = std::exchange(_unread, {});
        if (some.empty())
            ReadSome(some);
        return some;
    }

private:
    bool ReadSome(std::string& into)
    {
        char block[16 << 10];
        const ssize_t size = read(_descriptor, block, sizeof block);
        if (size > 0)
            into.append(block, static_cast<std::size_t>(size));
        else
            _hasEnded = size == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        return size > 0;
    }

    static sockaddr_in Loopback(int port)
    {
        return {.sin_family = AF_INET,
                .sin_port = htons(static_cast<std::uint16_t>(port)),
                .sin_addr = {htonl(INADDR_LOOPBACK)}};
    }

    const int _descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int _port = 0;
    std::string _unread;
    bool _hasEnded = false;
};

} // namespace Brackenvow::Testing
