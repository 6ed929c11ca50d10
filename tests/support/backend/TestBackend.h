#pragma once

#include "base/SteppedClock.h"
#include "client-sdk/GameClientConfig.h"
#include "common/Paths.h"
#include "stand-in/Server.h"
#include "stand-in/tables/Tables.h"
#include "support/backend/TcpProxy.h"

namespace Brackenvow::Testing
{

/// The real timings, but that a player has all the time in the world to load a battle or to come back to one: loading
/// and reconnecting take real time, in which a stepped clock runs far ahead.
StandIn::Timings PatientTimings();

/// The computer steps in and moves at once, and nobody runs out of time, so a game needs no clock at all.
StandIn::Timings InstantTimings();

struct TestBackendOptions
{
    int Seed = 1;
    StandIn::Timings Times = PatientTimings();
    /// Changes this server's copy of the tables: `tables.Starters[0].Abilities = {"bonk"}`, a poorer account, and so
    /// on.
    std::function<void(StandIn::Tables&)> EditTables;
    /// In place of content/tables/.
    std::filesystem::path TablesFolder;
    std::shared_ptr<StandIn::ITokenLedger> TokenLedger;
    Net::HubLimits Hub;
    std::optional<std::size_t> MaxUnsentBytes;
    int MaxRooms = StandIn::ServerOptions().MaxRooms;
    std::optional<std::size_t> MaxConnections;
};

/// A stand-in server in this process, on a free port, with no accounts yet and on the test's clock.
class TestBackend
{
public:
    /// The clock must outlive it.
    explicit TestBackend(SteppedClock& clock, TestBackendOptions options = {});

    /// The backend's URL, for `ServerData`. Once there is a proxy, use `Proxy().Origin()` to be able to cut that too.
    std::string Origin() const { return _server->Origin(); }

    /// For a client on the same clock, whose hub time-outs must not follow it.
    Sdk::GameClientConfig ClientConfig() const;

    StandIn::Server& Server() { return *_server; }
    const StandIn::Tables& Tables() const { return _tables; }
    const std::filesystem::path& DataFolder() const { return _options.DataFolder; }

    /// From the first call on, the node list leads through this proxy.
    TcpProxy& Proxy();

    /// Steps the clock, and returns once the node has done what fell due. Its messages may still be on their way.
    void Advance(TimeSpan step);

    /// Stops the server and starts it again on the same port, with the same accounts.
    void Restart();

private:
    SteppedClock& _clock;
    const TemporaryDirectory _folder;
    StandIn::Tables _tables;
    StandIn::ServerOptions _options;
    std::optional<StandIn::Server> _server;
    std::optional<TcpProxy> _proxy;
};

} // namespace Brackenvow::Testing
