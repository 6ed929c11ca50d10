#include "support/backend/TestBackend.h"

#include "base/Json.h"

#include <fstream>

namespace Brackenvow::Testing
{

namespace
{

constexpr TimeSpan Forever = std::chrono::years(10);

// Writes every table, edited or not, because the server's TablesFolder then points here and no
// longer at the source.
void WriteTables(const StandIn::Tables& tables, const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "abilities.json") << ToJson(tables.Abilities);
    std::ofstream(folder / "chapters.json") << ToJson(tables.Chapters);
    std::ofstream(folder / "tutorial.json") << ToJson(tables.Tutorial);
    std::ofstream(folder / "starters.json") << ToJson(tables.Starters);
    std::ofstream(folder / "products.json") << ToJson(tables.Products);
    std::ofstream(folder / "daily-missions.json") << ToJson(tables.DailyMissions);
    std::ofstream(folder / "economy.json") << ToJson(tables.Economy);
}

} // namespace

StandIn::Timings PatientTimings()
{
    // Timings not named here keep their defaults.
    return {.GettingReady = Forever, .ReconnectGrace = Forever};
}

// An empty value is a duration of zero, so those phases fall due at once.
StandIn::Timings InstantTimings()
{
    return {.Turn = Forever,
            .TurnAfterInactivity = Forever,
            .MeleePhase = {},
            .RangedPhase = {},
            .Thinking = {},
            .OpponentSearch = {},
            .GettingReady = Forever,
            .ReconnectGrace = Forever};
}

TestBackend::TestBackend(SteppedClock& clock, TestBackendOptions options)
    : _clock(clock), _options{.DataFolder = _folder.Path() / "data",
                              .TablesFolder = options.TablesFolder.empty() ? SourceDirectory() / "content/tables"
                                                                           : options.TablesFolder,
                              .PortraitsFolder = ContentDirectory() / "portraits",
                              .TimeSource = &clock,
                              .Seed = options.Seed,
                              .Times = options.Times,
                              .MaxRooms = options.MaxRooms,
                              .Hub = options.Hub,
                              .MaxUnsentBytes = options.MaxUnsentBytes,
                              .MaxConnections = options.MaxConnections,
                              .TokenLedger = options.TokenLedger}
{
    _tables = StandIn::Tables::Load(_options.TablesFolder);
    if (options.EditTables)
    {
        // The edits reach the server through files in the temporary folder, which leaves the
        // source tables as they are.
        options.EditTables(_tables);
        _options.TablesFolder = _folder.Path() / "tables";
        WriteTables(_tables, _options.TablesFolder);
    }
    // The port that the server got goes back into the options, so that Restart asks for the same
    // one.
    _options.Port = _server.emplace(_options).Port();
}

Sdk::GameClientConfig TestBackend::ClientConfig() const
{
    return {
        .ServerHost = Origin(), .AppClientVersion = 1, .TimeSource = &_clock, .HubTimeouts = Net::HubTimeouts::Never()};
}

TcpProxy& TestBackend::Proxy()
{
    // The proxy is made on the first call, and the server then advertises the proxy's port instead
    // of its own.
    if (!_proxy)
        _server->AdvertiseNodePort(_proxy.emplace(_server->Port()).Port());
    return *_proxy;
}

void TestBackend::Advance(TimeSpan step)
{
    _clock.Advance(step);
    // The clock has to move first, since that is what makes work fall due.
    _server->CatchUp();
}

void TestBackend::Restart()
{
    // emplace destroys the old server before it builds the new one, so the two never compete for
    // the port or the data folder.
    _server.emplace(_options);
    // The new server knows nothing of the proxy, which still forwards to the same port.
    if (_proxy)
        _server->AdvertiseNodePort(_proxy->Port());
}

} // namespace Brackenvow::Testing
