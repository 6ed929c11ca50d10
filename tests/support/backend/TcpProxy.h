#pragma once

#include "base/BackgroundThread.h"

#include <mutex>
#include <vector>

namespace Brackenvow::Testing
{

/// Forwards loopback connections to another port, through a wire that a test can cut.
class TcpProxy
{
public:
    explicit TcpProxy(int targetPort);

    int Port() const { return _port; }
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(_port); }

    /// Ends every connection, and from now on each new one as soon as it is made.
    void Cut();
    void Restore();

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

    void Accept(const CancellationToken& ending);

    const int _targetPort;
    const Socket _listener;
    const int _port;
    std::mutex _mutex;
    bool _isCut = false;
    std::vector<std::shared_ptr<Link>> _links;
    BackgroundThread _acceptor;
};

} // namespace Brackenvow::Testing
