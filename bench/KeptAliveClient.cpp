#include "KeptAliveClient.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace Brackenvow::Bench
{

KeptAliveClient::~KeptAliveClient()
{
    Close();
}

int KeptAliveClient::Get(const std::string& path, const std::string& authorization)
{
    std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (!authorization.empty())
        request += "Authorization: " + authorization + "\r\n";
    request += "\r\n";

    int status = 0;
    // A kept connection that the server has let go since is no failure: a GET may be asked again.
    const bool wasOpen = _descriptor >= 0;
    if (!wasOpen)
        Connect();
    if (TryGet(request, status))
        return status;
    if (!wasOpen)
        throw std::runtime_error("The server closed a new connection without an answer.");
    Connect();
    if (!TryGet(request, status))
        throw std::runtime_error("The server closed a new connection without an answer.");
    return status;
}

bool KeptAliveClient::TryGet(const std::string& request, int& status)
{
    const auto fail = [this] {
        Close();
        return false;
    };
    if (send(_descriptor, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
        return fail();

    std::string answer;
    std::size_t whole = std::string::npos;
    char block[16 << 10];
    while (whole == std::string::npos || answer.size() < whole)
    {
        const ssize_t size = read(_descriptor, block, sizeof block);
        if (size <= 0)
            return fail();
        answer.append(block, static_cast<std::size_t>(size));

        const std::size_t headEnd = answer.find("\r\n\r\n");
        if (whole == std::string::npos && headEnd != std::string::npos)
        {
            constexpr std::string_view field = "\r\nContent-Length: ";
            const std::size_t length = answer.find(field);
            whole = headEnd + 4 +
                    (length < headEnd ? std::strtoull(answer.c_str() + length + field.size(), nullptr, 10) : 0);
        }
    }
    status = std::atoi(answer.c_str() + answer.find(' ') + 1);
    if (answer.find("\r\nConnection: close\r\n") < answer.find("\r\n\r\n"))
        Close();
    return true;
}

void KeptAliveClient::Connect()
{
    Close();
    _descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(_port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const timeval patience{.tv_sec = 30};
    setsockopt(_descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (connect(_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    {
        Close();
        throw std::runtime_error("Could not connect to the server.");
    }
    ++_connections;
}

void KeptAliveClient::Close()
{
    if (_descriptor >= 0)
        close(_descriptor);
    _descriptor = -1;
}

} // namespace Brackenvow::Bench
