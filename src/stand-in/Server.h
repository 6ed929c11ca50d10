#pragma once

#include "base/Clock.h"
#include "net/server/HubEndpoint.h"
#include "stand-in/Timings.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Brackenvow
{
struct RoomStateDto;
}

namespace Brackenvow::StandIn
{

class ITokenLedger;

struct ServerOptions
{
    std::string Address = "127.0.0.1";
    /// 0 takes a free one.
    int Port = 0;
    /// Where the accounts are kept. It is created if it is missing.
    std::filesystem::path DataFolder;
    std::filesystem::path TablesFolder;
    std::filesystem::path PortraitsFolder;
    /// For turns, the computer, the calendar and the HTTP connections' deadlines. The hub's keep-alive runs on real
    /// time.
    Clock* TimeSource = &Clock::System();
    /// With the same seed, the same requests give the same games. Tokens and ids do not depend on it.
    std::optional<int> Seed;
    Timings Times;
    /// Games at once: one for each player that the server's connections leave room for, each with a hub and a
    /// kept-alive HTTP connection, and all of them against the computer.
    int MaxRooms = 2048;
    /// What the hub connections of one account may send between them, and how much may wait unread for one before it
    /// is cut.
    Net::HubLimits Hub;
    std::optional<std::size_t> MaxUnsentBytes;
    /// Past this many, a newcomer takes the place of a quiet one, and is refused if none is quiet.
    std::optional<std::size_t> MaxConnections;
    /// Without one, a linked wallet adds no coins to its account.
    std::shared_ptr<ITokenLedger> TokenLedger;
};

/// The stand-in for the backend and for one game node, on one port. It serves on a thread of its own for as long as it
/// exists; any other thread may call it. Accounts outlive it, and games in progress do not.
class Server
{
public:
    /// Throws if the tables are faulty, the data cannot be opened or the port is taken.
    explicit Server(const ServerOptions& options);
    ~Server();

    int Port() const;
    /// "http://", the address and the port.
    std::string Origin() const;

    /// The node list names the host and port by which each client reached the server. This names another port in its
    /// place, for a node behind a proxy.
    void AdvertiseNodePort(std::optional<int> port);

    /// Returns once the node has done all that its clock has made due.
    void CatchUp();

    /// The game that the user is in as the node has it now, to hold a client against; null if they are in none.
    std::shared_ptr<const RoomStateDto> RoomStateOf(const std::string& userId);

private:
    class Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Brackenvow::StandIn
