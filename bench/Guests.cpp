#include "Commands.h"
#include "Memory.h"

#include "net/hub/HubProtocol.h"
#include "support/backend/TestBackend.h"
#include "support/backend/TestPlayer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>

namespace Brackenvow::Bench
{
namespace
{

using Testing::TestBackend;
using Testing::TestPlayer;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// How long newcomers sign in while the guest keeps at it.
constexpr auto Siege = 15s;
/// How often a busy hub connection calls: 40 a second, under what one connection may send.
constexpr auto CallInterval = 25ms;
/// However fast the server cuts them, the guest opens no more than this many connections in all.
constexpr long long MaxOpenings = 2'000'000;

enum class Attack
{
    /// Hub connections of one account, each held open, or held as it is if the server refuses the hub, and opened
    /// again once the server has closed it.
    HeldHubs,
    /// Half a request line each, opened again once the server has cut it.
    HalfSent,
    /// A hundred portraits asked for at once each, and nothing read.
    Unread,
    /// Hub connections of one account that each call 40 times a second, and read all that they are sent.
    BusyHubs,
};

struct AttackKind
{
    std::string_view Name;
    Attack Kind;
    std::size_t Connections;
};

constexpr AttackKind Attacks[] = {
    {"held-hubs", Attack::HeldHubs, 4096},
    {"half-sent", Attack::HalfSent, 4200},
    {"unread", Attack::Unread, 4200},
    {"busy-hubs", Attack::BusyHubs, 2000},
};

const std::string Handshake = "{\"protocol\":\"json\",\"version\":1}\x1e";
/// Refused at once, for its sender is in no room.
const std::string Refused = Net::HubProtocol::Write({.Target = "room:game:action:next-turn"});

/// A client's text frame, masked with a key of zeros, which leaves the text as it is.
std::string Frame(const std::string& text)
{
    std::string frame = "\x81";
    if (text.size() < 126)
        frame += static_cast<char>(0x80 | text.size());
    else
    {
        frame += static_cast<char>(0xfe);
        frame += static_cast<char>((text.size() >> 8) & 0xff);
        frame += static_cast<char>(text.size() & 0xff);
    }
    return frame + std::string(4, '\0') + text;
}

/// One guest's connections on one thread, each opened again as soon as the server has let it go, until told to stop.
class GuestConnections
{
public:
    GuestConnections(const AttackKind& attack, int port, std::string authorization)
        : _attack(attack), _port(port), _authorization(std::move(authorization)), _slots(attack.Connections),
          _polls(attack.Connections)
    {
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    ~GuestConnections()
    {
        _thread.request_stop();
        _thread.join();
        for (const Slot& slot : _slots)
        {
            if (slot.Descriptor >= 0)
                close(slot.Descriptor);
        }
    }

    long long Openings() const { return _openings; }
    /// Connections that the server has taken and not yet let go: a hub whose handshake it answered, or any other that
    /// it has not closed.
    std::size_t Holding() const { return _holding; }

private:
    enum class Stage
    {
        Connecting,
        Upgrading,
        Holding,
    };

    struct Slot
    {
        int Descriptor = -1;
        Stage Stage = Stage::Connecting;
        std::string Heard;
        bool IsHub = false;
        Clock::time_point NextCall;
    };

    bool IsHub() const { return _attack.Kind == Attack::HeldHubs || _attack.Kind == Attack::BusyHubs; }

    void Run(const std::stop_token& stop)
    {
        for (Slot& slot : _slots)
            Open(slot);
        char sink[1 << 16];
        while (!stop.stop_requested())
        {
            for (std::size_t i = 0; i < _slots.size(); ++i)
            {
                const Slot& slot = _slots[i];
                const short reading = _attack.Kind == Attack::Unread ? POLLRDHUP : POLLIN | POLLRDHUP;
                _polls[i] = {.fd = slot.Descriptor,
                             .events = static_cast<short>(slot.Stage == Stage::Connecting ? POLLOUT : reading)};
            }
            poll(_polls.data(), _polls.size(), 5);

            const auto now = Clock::now();
            for (std::size_t i = 0; i < _slots.size(); ++i)
            {
                Slot& slot = _slots[i];
                const short events = _polls[i].revents;
                if (events & (POLLERR | POLLHUP | POLLRDHUP))
                {
                    Reopen(slot);
                    continue;
                }
                if (slot.Stage == Stage::Connecting && (events & POLLOUT))
                    Connected(slot);
                else if (events & POLLIN)
                {
                    const ssize_t size = recv(slot.Descriptor, sink, sizeof sink, 0);
                    if (size <= 0)
                    {
                        Reopen(slot);
                        continue;
                    }
                    if (slot.Stage == Stage::Upgrading)
                        Upgraded(slot, std::string_view(sink, static_cast<std::size_t>(size)));
                }
                if (_attack.Kind == Attack::BusyHubs && slot.IsHub && now >= slot.NextCall)
                {
                    slot.NextCall = now + CallInterval;
                    Send(slot, _call);
                }
            }
        }
    }

    void Open(Slot& slot)
    {
        slot = {};
        if (_openings >= MaxOpenings)
            return;
        ++_openings;
        slot.Descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // A small window, so that the kernels hold little of what the server sends.
        const int window = 4096;
        setsockopt(slot.Descriptor, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<std::uint16_t>(_port)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(slot.Descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
            errno != EINPROGRESS)
        {
            close(slot.Descriptor);
            slot.Descriptor = -1;
        }
    }

    void Reopen(Slot& slot)
    {
        if (slot.Stage == Stage::Holding)
            --_holding;
        if (slot.Descriptor >= 0)
            close(slot.Descriptor);
        Open(slot);
    }

    void Connected(Slot& slot)
    {
        int error = 0;
        socklen_t size = sizeof error;
        getsockopt(slot.Descriptor, SOL_SOCKET, SO_ERROR, &error, &size);
        if (error != 0)
            return Reopen(slot);

        switch (_attack.Kind)
        {
        case Attack::HeldHubs:
        case Attack::BusyHubs:
            slot.Stage = Stage::Upgrading;
            return Send(slot, "GET /s/c HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
                              "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n"
                              "Authorization: " +
                                  _authorization + "\r\n\r\n");
        case Attack::HalfSent:
            Hold(slot);
            return Send(slot, "GET /api/Account/current HTT");
        case Attack::Unread:
            Hold(slot);
            return Send(slot, _portraits);
        }
    }

    void Upgraded(Slot& slot, std::string_view heard)
    {
        slot.Heard += heard;
        if (slot.Heard.find("\r\n\r\n") == std::string::npos)
            return;
        // Refused, it holds on to what the server lets it keep.
        slot.IsHub = slot.Heard.starts_with("HTTP/1.1 101");
        slot.Heard.clear();
        Hold(slot);
        if (slot.IsHub)
            Send(slot, Frame(Handshake));
    }

    void Hold(Slot& slot)
    {
        slot.Stage = Stage::Holding;
        ++_holding;
    }

    /// What does not fit now is dropped: a guest that cares for nothing but the server's time.
    void Send(Slot& slot, const std::string& bytes)
    {
        if (send(slot.Descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0 && errno != EAGAIN)
            Reopen(slot);
    }

    static std::string Portraits()
    {
        std::string all;
        for (int i = 0; i < 100; ++i)
            all += "GET /portraits/" + std::string(i % 2 ? "luma" : "finnegan") + ".png HTTP/1.1\r\nHost: a\r\n\r\n";
        return all;
    }

    const AttackKind _attack;
    const int _port;
    const std::string _authorization;
    const std::string _call = Frame(Refused);
    const std::string _portraits = Portraits();
    std::vector<Slot> _slots;
    std::vector<pollfd> _polls;
    std::atomic<long long> _openings = 0;
    std::atomic<std::size_t> _holding = 0;
    std::jthread _thread;
};

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

void Guest(Arguments arguments)
{
    if (arguments[0] == "rooms" || arguments[0] == "rooms-again")
        return GuestRooms(arguments[0] == "rooms-again");
    const auto attack = std::ranges::find(Attacks, arguments[0], &AttackKind::Name);
    if (attack == std::end(Attacks))
        throw std::invalid_argument("guest takes held-hubs, half-sent, unread, busy-hubs, rooms or rooms-again.");

    SteppedClock time;
    TestBackend host(time);
    TestPlayer guest(host.ClientConfig(), "guest");
    const double before = Megabytes("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";

    std::vector<double> served;
    int newcomers = 0;
    long long openings = 0;
    std::size_t holding = 0;
    {
        const GuestConnections flood(*attack, host.Server().Port(), guest.Client().Vars().Session().Authorization());
        // Until the guest holds as much as it can, or would if the server let it.
        const auto ramp = Clock::now();
        while (flood.Holding() < attack->Connections && Clock::now() - ramp < 5s)
            std::this_thread::sleep_for(10ms);
        holding = flood.Holding();

        const auto start = Clock::now();
        while (Clock::now() - start < Siege)
        {
            const auto begun = Clock::now();
            try
            {
                const TestPlayer newcomer(host.ClientConfig(), "newcomer-" + std::to_string(newcomers));
                served.push_back(MillisecondsSince(begun));
            }
            catch (const std::exception&)
            {}
            ++newcomers;
        }
        openings = flood.Openings();
    }
    std::ranges::sort(served);
    const auto percentile = [&](double share) {
        return served.empty() ? 0.0
                              : served[std::min(served.size() - 1, static_cast<std::size_t>(share * served.size()))];
    };

    fmt::print("attack {}\nguest_connections {}\nguest_holding_after_ramp {}\nguest_openings {}\n", attack->Name,
               attack->Connections, holding, openings);
    fmt::print("newcomers {}\nnewcomers_served {}\nnewcomer_median_ms {:.1f}\nnewcomer_p90_ms {:.1f}\n"
               "newcomer_max_ms {:.1f}\n",
               newcomers, served.size(), percentile(0.5), percentile(0.9), served.empty() ? 0.0 : served.back());
    fmt::print("rss_before_mb {:.0f}\npeak_mb {:.0f}\nrss_after_mb {:.0f}\n", before, Megabytes("VmHWM:"),
               Megabytes("VmRSS:"));
}

} // namespace Brackenvow::Bench
