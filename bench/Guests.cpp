#include "Commands.h"
#include "Memory.h"

#include "net/hub/HubProtocol.h"
#include "net/server/HttpServer.h"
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
    /// Two hub connections of each of many accounts, that each send one record just short of the largest, and hold.
    LargeRecords,
    /// The same, but each record is left without its end.
    UnfinishedRecords,
    /// Requests that each declare a body of the largest size and send nineteen parts in twenty of it.
    HalfSentBodies,
    /// Two hub connections of each of many accounts, that send nothing but keep-alives.
    HubTable,
};

struct AttackKind
{
    std::string_view Name;
    Attack Kind;
    std::size_t Connections;
    /// Of the guest: its connections are shared among them, two to an account.
    std::size_t Accounts = 1;
};

constexpr AttackKind Attacks[] = {
    {"held-hubs", Attack::HeldHubs, 4096},
    {"half-sent", Attack::HalfSent, 4200},
    {"unread", Attack::Unread, 4200},
    {"busy-hubs", Attack::BusyHubs, 2000},
    {"large-records", Attack::LargeRecords, 1000, 500},
    {"unfinished-records", Attack::UnfinishedRecords, 1000, 500},
    {"half-sent-bodies", Attack::HalfSentBodies, 4000},
    {"hub-table", Attack::HubTable, 4200, 2100},
};

/// Of a hub record: just short of what the hub takes in one.
constexpr std::size_t LargeRecordBytes = 1'040'000;
/// Of a request body: what the server takes in one.
constexpr std::size_t LargeBodyBytes = 1 << 20;

const std::string Handshake = "{\"protocol\":\"json\",\"version\":1}\x1e";
/// Refused at once, for its sender is in no room.
const std::string Refused = Net::HubProtocol::Write({.Target = "room:game:action:next-turn"});

/// A client's text frame, masked with a key of zeros, which leaves the text as it is.
std::string Frame(const std::string& text)
{
    std::string frame = "\x81";
    const auto length = [&](int bytes) {
        for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
            frame += static_cast<char>((text.size() >> shift) & 0xff);
    };
    if (text.size() < 126)
        frame += static_cast<char>(0x80 | text.size());
    else if (text.size() <= 0xffff)
    {
        frame += static_cast<char>(0xfe);
        length(2);
    }
    else
    {
        frame += static_cast<char>(0xff);
        length(8);
    }
    return frame + std::string(4, '\0') + text;
}

/// One guest's connections on one thread, each opened again as soon as the server has let it go, until told to stop.
class GuestConnections
{
public:
    GuestConnections(const AttackKind& attack, int port, std::vector<std::string> authorizations)
        : _attack(attack), _port(port), _authorizations(std::move(authorizations)), _slots(attack.Connections),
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
        /// Of a large piece that it sends in parts, as the server takes them: what is left of it.
        std::string_view Unsent;
        /// Of the guest's accounts, the one whose hub it opens.
        std::size_t Account = 0;
    };

    void Run(const std::stop_token& stop)
    {
        for (std::size_t i = 0; i < _slots.size(); ++i)
            Open(_slots[i]);
        char sink[1 << 16];
        while (!stop.stop_requested())
        {
            for (std::size_t i = 0; i < _slots.size(); ++i)
            {
                const Slot& slot = _slots[i];
                const short reading = _attack.Kind == Attack::Unread ? POLLRDHUP : POLLIN | POLLRDHUP;
                const short writing = slot.Unsent.empty() ? 0 : POLLOUT;
                _polls[i] = {.fd = slot.Descriptor,
                             .events =
                                 static_cast<short>(slot.Stage == Stage::Connecting ? POLLOUT : reading | writing)};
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
                else if (events & POLLOUT)
                    SendPart(slot);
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
        slot = {.Account = static_cast<std::size_t>(&slot - _slots.data()) / 2 % _authorizations.size()};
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
        case Attack::HalfSent:
            Hold(slot);
            return Send(slot, "GET /api/Account/current HTT");
        case Attack::Unread:
            Hold(slot);
            return Send(slot, _portraits);
        case Attack::HalfSentBodies:
            return SendHalfBody(slot);
        default:
            slot.Stage = Stage::Upgrading;
            return Send(slot, "GET /s/c HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
                              "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n"
                              "Authorization: " +
                                  _authorizations[slot.Account] + "\r\n\r\n");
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
        if (!slot.IsHub)
            return;
        Send(slot, Frame(Handshake));
        if (_attack.Kind == Attack::LargeRecords || _attack.Kind == Attack::UnfinishedRecords)
            SendLargeRecord(slot);
    }

    /// One frame that carries a keep-alive padded to just short of the largest record, with or without its end.
    void SendLargeRecord(Slot& slot)
    {
        static const std::string ended = [] {
            const std::string head = "{\"type\":6,\"padding\":\"";
            return Frame(head + std::string(LargeRecordBytes - head.size() - 2, 'x') + "\"}\x1e");
        }();
        static const std::string unended = [] {
            const std::string head = "{\"type\":6,\"padding\":\"";
            return Frame(head + std::string(LargeRecordBytes - head.size(), 'x'));
        }();
        slot.Unsent = _attack.Kind == Attack::LargeRecords ? ended : unended;
        SendPart(slot);
    }

    /// The head of a request with a body of the largest size, and nineteen parts in twenty of that body.
    void SendHalfBody(Slot& slot)
    {
        static const std::string request =
            "POST /api/CheckConnection/ping-pong HTTP/1.1\r\nHost: a\r\nContent-Length: " +
            std::to_string(LargeBodyBytes) + "\r\n\r\n" + std::string(LargeBodyBytes / 20 * 19, 'x');
        Hold(slot);
        slot.Unsent = request;
        SendPart(slot);
    }

    void SendPart(Slot& slot)
    {
        const ssize_t sent = send(slot.Descriptor, slot.Unsent.data(), slot.Unsent.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EAGAIN)
            return Reopen(slot);
        if (sent > 0)
            slot.Unsent.remove_prefix(static_cast<std::size_t>(sent));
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
    /// Two connections to each.
    const std::vector<std::string> _authorizations;
    const std::string _call = Frame(Refused);
    const std::string _portraits = Portraits();
    std::vector<Slot> _slots;
    std::vector<pollfd> _polls;
    std::atomic<long long> _openings = 0;
    std::atomic<std::size_t> _holding = 0;
    std::jthread _thread;
};

/// The sessions of the guest's accounts, signed in a few at a time.
std::vector<std::string> SignInGuests(TestBackend& host, std::size_t accounts)
{
    std::vector<std::string> authorizations(accounts);
    std::atomic<std::size_t> next = 0;
    {
        std::vector<std::jthread> signing;
        for (int thread = 0; thread < 8; ++thread)
            signing.emplace_back([&] {
                for (std::size_t i; (i = next++) < accounts;)
                    authorizations[i] = TestPlayer(host.ClientConfig(), "guest-" + std::to_string(i))
                                            .Client()
                                            .Vars()
                                            .Session()
                                            .Authorization();
            });
    }
    return authorizations;
}

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

void Guest(Arguments arguments)
{
    // As the stand-in's own program does.
    Net::ReturnLargeFreedMemory();
    if (arguments[0] == "rooms" || arguments[0] == "rooms-again")
    {
        if (arguments.size() > 1)
            throw std::invalid_argument("The rooms attacks take no count: they fill every room of the node.");
        return GuestRooms(arguments[0] == "rooms-again");
    }
    const auto kind = std::ranges::find(Attacks, arguments[0], &AttackKind::Name);
    if (kind == std::end(Attacks))
        throw std::invalid_argument("guest takes held-hubs, half-sent, unread, busy-hubs, large-records, "
                                    "unfinished-records, half-sent-bodies, hub-table, rooms or rooms-again.");
    AttackKind sized = *kind;
    if (arguments.size() > 1)
    {
        // Two to an account, as the attack has them.
        sized.Connections = std::stoul(arguments[1]);
        if (sized.Connections == 0 || sized.Connections > 4200)
            throw std::invalid_argument("guest takes from 1 to 4,200 connections.");
        if (sized.Accounts > 1)
            sized.Accounts = (sized.Connections + 1) / 2;
    }
    const AttackKind* const attack = &sized;

    SteppedClock time;
    TestBackend host(time);
    const std::vector<std::string> authorizations = SignInGuests(host, attack->Accounts);
    const double before = Megabytes("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";

    std::vector<double> served;
    int newcomers = 0;
    long long openings = 0;
    std::size_t holding = 0;
    {
        const GuestConnections flood(*attack, host.Server().Port(), authorizations);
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

    fmt::print("attack {}\nguest_accounts {}\nguest_connections {}\nguest_holding_after_ramp {}\nguest_openings {}\n",
               attack->Name, attack->Accounts, attack->Connections, holding, openings);
    fmt::print("newcomers {}\nnewcomers_served {}\nnewcomer_median_ms {:.1f}\nnewcomer_p90_ms {:.1f}\n"
               "newcomer_max_ms {:.1f}\n",
               newcomers, served.size(), percentile(0.5), percentile(0.9), served.empty() ? 0.0 : served.back());
    fmt::print("rss_before_mb {:.0f}\npeak_mb {:.0f}\nrss_after_mb {:.0f}\n", before, Megabytes("VmHWM:"),
               Megabytes("VmRSS:"));
}

} // namespace Brackenvow::Bench
