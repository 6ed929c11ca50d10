#include "Commands.h"
#include "KeptAliveClient.h"

#include "base/SteppedClock.h"
#include "base/TextFormat.h"
#include "net/Url.h"
#include "support/backend/TestBackend.h"
#include "support/backend/TestPlayer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <latch>
#include <mutex>
#include <thread>

namespace Brackenvow::Bench
{
namespace
{

using Testing::TestPlayer;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int CountArgument(Arguments arguments, int fallback)
{
    if (arguments.empty())
        return fallback;
    const auto count = TryParseNumber<int>(arguments[0]);
    if (!count || *count < 1)
        throw std::invalid_argument("The count must be a whole number above 0.");
    return *count;
}

int PortOf(const Testing::TestBackend& backend)
{
    return Net::Url::Parse(backend.Origin()).Port;
}

int OpenDescriptors()
{
    const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<int>(std::distance(std::filesystem::begin(entries), std::filesystem::end(entries)));
}

/// A TCP connection that never says a word, and how to tell whether the server has let it go.
class SilentSocket
{
public:
    explicit SilentSocket(int port)
    {
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<std::uint16_t>(port)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("Could not connect a silent socket.");
    }

    SilentSocket(SilentSocket&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;
    ~SilentSocket()
    {
        if (_descriptor >= 0)
            close(_descriptor);
    }

    bool HasBeenLetGo() const
    {
        pollfd readable{.fd = _descriptor, .events = POLLIN};
        return poll(&readable, 1, 0) > 0;
    }

private:
    int _descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

/// One player's game against the computer, with a kept-alive connection beside the hub.
struct Outcome
{
    bool HasFinished = false;
    std::string Failure;
    double GatheringMs = 0;
    double GameMs = 0;
    int Requests = 0;
    int Connections = 0;
};

void PlayBesideACrowd(Testing::TestBackend& backend, int index, std::latch& gathered, Outcome& outcome)
{
    bool hasArrived = false;
    try
    {
        const auto start = Clock::now();
        TestPlayer player(backend.ClientConfig(), fmt::format("crowd {}", index));
        const std::string authorization = player.Client().Vars().Session().Authorization();
        KeptAliveClient http(PortOf(backend));
        const auto ask = [&] {
            if (const int status = http.Get("/api/app/user/current", authorization); status != 200)
                throw std::runtime_error(fmt::format("The current user was answered {}.", status));
            ++outcome.Requests;
        };
        ask();
        player.Start({.Type = GameRoomType::Pve, .PveChapter = 0, .PveLevel = 1});
        player.GetReady();
        player.AwaitTurn(1);
        outcome.GatheringMs = MillisecondsSince(start);
        hasArrived = true;
        gathered.arrive_and_wait();

        // As the game would refresh the account now and then while a battle goes on.
        const auto play = Clock::now();
        SubtractiveRandom random(index + 1);
        while (!player.Heard.HasEnded)
        {
            if (player.IsMyTurn())
            {
                player.PlayTurn(random);
                ask();
                continue;
            }
            const int turn = player.Room()->State()->Turn;
            player.Await([&] { return player.Heard.HasEnded || player.Room()->State()->Turn > turn; });
        }
        ask();
        outcome.GameMs = MillisecondsSince(play);
        outcome.Connections = http.Connections();
        outcome.HasFinished = player.Heard.Reward.has_value();
    }
    catch (const std::exception& error)
    {
        outcome.Failure = error.what();
        if (!hasArrived)
            gathered.count_down();
    }
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

} // namespace

void IdleSockets(Arguments arguments)
{
    const int count = CountArgument(arguments, 600);
    SteppedClock clock;
    Testing::TestBackend backend(clock, {.Times = Testing::InstantTimings()});
    // The server has raised this process's limit on open files as it started.
    std::vector<SilentSocket> silent;
    silent.reserve(static_cast<std::size_t>(count));
    const auto opening = Clock::now();
    for (int index = 0; index < count; ++index)
        silent.emplace_back(PortOf(backend));
    const double openingMs = MillisecondsSince(opening);

    const auto start = Clock::now();
    const TestPlayer newcomer(backend.ClientConfig(), "newcomer");
    const double signInMs = MillisecondsSince(start);
    const auto letGo = std::ranges::count_if(silent, &SilentSocket::HasBeenLetGo);

    fmt::print("idle_sockets {}\nopening_ms {:.0f}\nnewcomer_sign_in_ms {:.1f}\nidle_sockets_let_go {}\n", count,
               openingMs, signInMs, letGo);
}

void Crowd(Arguments arguments)
{
    const int players = CountArgument(arguments, 500);
    SteppedClock clock;
    Testing::TestBackend backend(clock, {.Times = Testing::InstantTimings()});

    std::vector<Outcome> outcomes(static_cast<std::size_t>(players));
    std::latch gathered(players);
    int descriptorsWhenGathered = 0;
    const auto start = Clock::now();
    {
        std::vector<std::jthread> threads;
        for (int index = 0; index < players; ++index)
        {
            threads.emplace_back(PlayBesideACrowd, std::ref(backend), index, std::ref(gathered),
                                 std::ref(outcomes[static_cast<std::size_t>(index)]));
        }
        gathered.wait();
        descriptorsWhenGathered = OpenDescriptors();
    }
    const double wallMs = MillisecondsSince(start);

    std::vector<double> gathering;
    std::vector<double> games;
    int finished = 0;
    int requests = 0;
    int reconnections = 0;
    for (const Outcome& outcome : outcomes)
    {
        if (!outcome.Failure.empty())
        {
            fmt::print(stderr, "failure: {}\n", outcome.Failure);
            continue;
        }
        finished += outcome.HasFinished;
        requests += outcome.Requests;
        reconnections += outcome.Connections - 1;
        gathering.push_back(outcome.GatheringMs);
        games.push_back(outcome.GameMs);
    }
    fmt::print("players {}\nfinished {}\nfailed {}\n", players, finished,
               std::ranges::count_if(outcomes, [](const Outcome& outcome) { return !outcome.Failure.empty(); }));
    fmt::print("descriptors_when_gathered {}\nkept_alive_requests {}\nkept_alive_reconnections {}\n",
               descriptorsWhenGathered, requests, reconnections);
    fmt::print("gathering_ms_median {:.0f}\ngathering_ms_max {:.0f}\n", Percentile(gathering, 0.5),
               Percentile(gathering, 1));
    fmt::print("game_ms_median {:.0f}\ngame_ms_p90 {:.0f}\ngame_ms_max {:.0f}\nwall_ms {:.0f}\n",
               Percentile(games, 0.5), Percentile(games, 0.9), Percentile(games, 1), wallMs);
    if (finished != players)
        throw std::runtime_error(
            fmt::format("{} of {} players did not finish their games.", players - finished, players));
}

} // namespace Brackenvow::Bench
