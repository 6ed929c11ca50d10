#pragma once

#include <string>

namespace Brackenvow::Bench
{

/// One kept-alive HTTP/1.1 connection to a server on loopback, as a browser keeps one: it asks over the same connection
/// for as long as the server keeps it, and connects again when the server has closed it. Its thread waits for each
/// answer. For one thread at a time.
class KeptAliveClient
{
public:
    explicit KeptAliveClient(int port) : _port(port) {}
    KeptAliveClient(const KeptAliveClient&) = delete;
    KeptAliveClient& operator=(const KeptAliveClient&) = delete;
    ~KeptAliveClient();

    /// The status of a GET, with `authorization` unless it is empty. Throws std::runtime_error without a whole answer.
    int Get(const std::string& path, const std::string& authorization);

    /// How many times it has had to connect.
    int Connections() const { return _connections; }

private:
    /// False if the connection turned out to be closed before the whole answer came.
    bool TryGet(const std::string& request, int& status);
    void Connect();
    void Close();

    const int _port;
    int _descriptor = -1;
    int _connections = 0;
};

} // namespace Brackenvow::Bench
