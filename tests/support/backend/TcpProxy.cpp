/*
 * Accepts clients on a free loopback port and pairs each with a new connection to the target port.
 * A pair lives in a Link, whose two threads read blocks from one side and forward them to the
 * other. Before each send they ask NextPiece how much may go, how late, and whether the connection
 * breaks afterwards, so the faults a test asks for are shared by all connections. Cut and Accept
 * meet at _mutex, while the state of the wire has _wireMutex.
 */
#include "support/backend/TcpProxy.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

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

// Binding to port 0 lets the kernel choose, and getsockname then tells which port it chose.
int ListenOnFreePort(int listener)
{
    sockaddr_in address = Loopback(0);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, 64) != 0 || getsockname(listener, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "The proxy could not listen");
    return ntohs(address.sin_port);
}

/// BRACKENVOW_TEST_LAG=50 holds all traffic up for 50 ms at most, to show up tests that count on a quick answer.
std::chrono::microseconds Lag()
{
    static const char* const most = std::getenv("BRACKENVOW_TEST_LAG");
    // With 50 in the variable, the delay is drawn from 0 to 50000 microseconds.
    return std::chrono::microseconds(most ? std::random_device()() % (1000 * std::stoul(most) + 1) : 0);
}

} // namespace

/// One forwarded connection, with a thread for each direction.
struct TcpProxy::Link
{
    Link(TcpProxy& proxy, int client, int server) : Proxy(proxy), Client(client), Server(server) {}

    // Break wakes both threads; then the members go in reverse order, so the threads are joined
    // before the sockets they use are closed.
    ~Link() { Break(); }

    // Shutting down, unlike closing, ends blocked reads and sends while the descriptors stay
    // reserved for this link.
    void Break() const
    {
        shutdown(Client.Descriptor, SHUT_RDWR);
        shutdown(Server.Descriptor, SHUT_RDWR);
    }

    bool Forward(std::string_view bytes, int to) const
    {
        while (!bytes.empty())
        {
            const Piece piece = Proxy.NextPiece(bytes.size());
            std::this_thread::sleep_for(piece.Delay);
            // The last piece is still sent before the break. cmp_equal keeps a result of -1 from
            // turning into a huge unsigned size.
            if (!std::cmp_equal(send(to, bytes.data(), piece.Size, MSG_NOSIGNAL), piece.Size) || piece.IsLast)
            {
                Break();
                return false;
            }
            bytes.remove_prefix(piece.Size);
        }
        return true;
    }

    std::jthread Pump(int from, int to)
    {
        const int on = 1;
        // Without this the kernel could merge small pieces again while it waits for
        // acknowledgements.
        setsockopt(to, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        return std::jthread([=, this] {
            char block[16 << 10];
            ssize_t size = 0;
            while ((size = read(from, block, sizeof block)) > 0 && Forward({block, block + size}, to))
                continue;
            // Only this direction ends here: the receiver sees the end of the stream and can still
            // answer.
            shutdown(to, SHUT_WR);
            --OpenDirections;
        });
    }

    TcpProxy& Proxy;
    const Socket Client;
    const Socket Server;
    // Declared ahead of the threads, which count it down when they finish.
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
    // This joins the links' threads. As Accept adds links under the same mutex, none can slip in
    // after the cut.
    _links.clear();
}

void TcpProxy::Restore()
{
    const std::lock_guard lock(_mutex);
    _isCut = false;
}

void TcpProxy::SnapAfter(std::size_t bytes)
{
    const std::lock_guard lock(_wireMutex);
    _bytesToSnap = bytes;
}

void TcpProxy::Roughen(unsigned seed)
{
    const std::lock_guard lock(_wireMutex);
    _roughness.emplace(seed);
}

TcpProxy::Piece TcpProxy::NextPiece(std::size_t waiting)
{
    const std::lock_guard lock(_wireMutex);
    Piece piece{waiting, Lag()};
    if (_roughness)
    {
        auto& random = *_roughness;
        // Half are tiny, so that headers are split as often as bodies.
        piece.Size = std::min<std::size_t>(waiting, 1 + random() % (random() % 2 == 0 ? 8 : 8192));
        piece.Delay = std::chrono::microseconds(random() % 16 == 0 ? random() % 4000 : 0);
    }
    // After SnapAfter(10), a piece of 4 leaves 6; if the next has 8 bytes, 6 are sent and the
    // connection breaks. The exchange clears the limit, so only one connection snaps.
    if (_bytesToSnap && *_bytesToSnap < piece.Size)
        return {*std::exchange(_bytesToSnap, std::nullopt), piece.Delay, /*IsLast=*/true};
    if (_bytesToSnap)
        *_bytesToSnap -= piece.Size;
    _bytesCarried += piece.Size;
    return piece;
}

void TcpProxy::Accept(const CancellationToken& ending)
{
    // Shutting the listener down wakes accept4, which would otherwise block until another client
    // came.
    const Subscription wake = ending.OnCancel([this] { shutdown(_listener.Descriptor, SHUT_RDWR); });
    while (!ending.IsCancellationRequested())
    {
        const int client = accept4(_listener.Descriptor, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;

        const std::lock_guard lock(_mutex);
        // Finished links are dropped only when a new client arrives. Both their directions are
        // done, so joining them is quick.
        std::erase_if(_links, [](const auto& link) { return link->OpenDirections == 0; });
        const int server = NewSocket();
        const sockaddr_in target = Loopback(_targetPort);
        if (!_isCut && connect(server, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0)
        {
            // From here the link owns both descriptors, hence the jump past the closes below.
            _links.push_back(std::make_shared<Link>(*this, client, server));
            continue;
        }
        close(client);
        close(server);
    }
}

} // namespace Brackenvow::Testing
