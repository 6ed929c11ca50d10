#include "support/backend/TcpProxy.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <system_error>

namespace Brackenvow::Testing
{

namespace
{

int NewSocket()
{
    return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

sockaddr_in Loopback(int port)
{
    return {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
}

int ListenOnFreePort(int listener)
{
    sockaddr_in address = Loopback(0);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, 64) != 0 || getsockname(listener, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "The proxy could not listen");
    return ntohs(address.sin_port);
}

} // namespace

/// One forwarded connection, with a thread for each direction.
struct TcpProxy::Link
{
    Link(int client, int server) : Client(client), Server(server) {}

    ~Link()
    {
        shutdown(Client.Descriptor, SHUT_RDWR);
        shutdown(Server.Descriptor, SHUT_RDWR);
    }

    std::jthread Pump(int from, int to)
    {
        const int on = 1;
        setsockopt(to, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        return std::jthread([=, this] {
            char block[16 << 10];
            ssize_t size = 0;
            while ((size = read(from, block, sizeof block)) > 0 &&
                   send(to, block, static_cast<std::size_t>(size), MSG_NOSIGNAL) == size)
                continue;
            shutdown(to, SHUT_WR);
            --OpenDirections;
        });
    }

    const Socket Client;
    const Socket Server;
    std::atomic<int> OpenDirections = 2;
    std::jthread Up = Pump(Client.Descriptor, Server.Descriptor);
    std::jthread Down = Pump(Server.Descriptor, Client.Descriptor);
};

TcpProxy::Socket::~Socket()
{
    close(Descriptor);
}

TcpProxy::TcpProxy(int targetPort)
    : _targetPort(targetPort), _listener(NewSocket()), _port(ListenOnFreePort(_listener.Descriptor)),
      _acceptor([this](const CancellationToken& ending) { Accept(ending); })
{}

void TcpProxy::Cut()
{
    const std::lock_guard lock(_mutex);
    _isCut = true;
    _links.clear();
}

void TcpProxy::Restore()
{
    const std::lock_guard lock(_mutex);
    _isCut = false;
}

void TcpProxy::Accept(const CancellationToken& ending)
{
    const Subscription wake = ending.OnCancel([this] { shutdown(_listener.Descriptor, SHUT_RDWR); });
    while (!ending.IsCancellationRequested())
    {
        const int client = accept4(_listener.Descriptor, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;

        const std::lock_guard lock(_mutex);
        std::erase_if(_links, [](const auto& link) { return link->OpenDirections == 0; });
        const int server = NewSocket();
        const sockaddr_in target = Loopback(_targetPort);
        if (!_isCut && connect(server, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0)
        {
            _links.push_back(std::make_shared<Link>(client, server));
            continue;
        }
        close(client);
        close(server);
    }
}

} // namespace Brackenvow::Testing
