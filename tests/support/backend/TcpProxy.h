#pragma once

#include "base/BackgroundThread.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

namespace Brackenvow::Testing
{

/// Forwards loopback connections to another port, through a wire that a test can cut, slow down and chop up.
class TcpProxy
{
public:
    explicit TcpProxy(int targetPort);

    int Port() const { return _port; }
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(_port); }

    /// Ends every connection, and from now on each new one as soon as it is made.
    void Cut();
    void Restore();

    /// Lets that many more bytes through, then breaks whichever connection carries the next, and loses what it held.
    void SnapAfter(std::size_t bytes);

    /// From now on, traffic goes on in pieces of random size, some of them a few milliseconds late.
    void Roughen(unsigned seed);

    /// In both directions together, so far.
    std::size_t BytesCarried() const { return _bytesCarried; }

private:
    class Socket
    {
    public:
        explicit Socket(int descriptor) : Descriptor(descriptor) {}
        Socket(const Socket&) = delete;
        ~Socket();

        const int Descriptor;
    };
    struct Link;

    /// What becomes of the front of some bytes that wait to be forwarded.
    struct Piece
    {
        std::size_t Size = 0;
        std::chrono::microseconds Delay{};
        bool IsLast = false;
    };

    Piece NextPiece(std::size_t waiting);
    void Accept(const CancellationToken& ending);

    const int _targetPort;
    const Socket _listener;
    const int _port;
    /// Apart from the other mutex, under which the links' threads are joined.
    std::mutex _wireMutex;
    std::optional<std::minstd_rand> _roughness;
    std::optional<std::size_t> _bytesToSnap;
    std::atomic<std::size_t> _bytesCarried = 0;
    std::mutex _mutex;
    bool _isCut = false;
    std::vector<std::shared_ptr<Link>> _links;
    BackgroundThread _acceptor;
};

} // namespace Brackenvow::Testing
