#include "Commands.h"
#include "Memory.h"

#include "base/Json.h"
#include "net/HttpClient.h"
#include "net/hub/HubProtocol.h"
#include "shared-data/payload/HubMethods.h"
#include "shared-data/payload/ObjectTransformHelper.h"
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

/// More than the node has rooms for.
constexpr std::size_t Intruders = 2100;
constexpr std::size_t NodeRooms = 2048;
/// How long newcomers come one after another while the intruders keep at it.
constexpr auto Siege = 15s;
/// How long a newcomer waits for a room before it counts as turned away.
constexpr auto RoomWait = 5s;

/// A client's frame, masked with a key of zeros, which leaves the text as it is.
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

/// An account of its own, and the start of a mission with its party.
struct Intruder
{
    std::string Authorization;
    std::string Start;
};

Intruder SignUp(const std::string& origin, const std::string& device)
{
    const Net::HttpClient http;
    const Net::HttpResponse signedIn = http.Send({.Method = "POST",
                                                  .Url = origin + "/api/app/user/sign-in",
                                                  .Headers = {{"Content-Type", "application/json"}},
                                                  .Body = ToJson(SignInDto{.DeviceHash = device})});
    if (signedIn.Status != 200)
        throw std::runtime_error("The sign-in of " + device + " was refused: " + signedIn.Body);
    const auto user = FromJson<UserAuthDto>(signedIn.Body);
    const std::string authorization = user.TokenType + ' ' + user.Token;

    const Net::HttpResponse owned =
        http.Send({.Url = origin + "/api/app/accountcreatures", .Headers = {{"Authorization", authorization}}});
    StartGameDto start{.Type = GameRoomType::Pve, .PveChapter = 0, .PveLevel = 1, .CreatureIds = {{}}};
    for (const AccountCreatureDto& creature : FromJson<std::vector<AccountCreatureDto>>(owned.Body))
    {
        if (start.CreatureIds->size() < 3)
            start.CreatureIds->push_back(creature.CreatureId);
    }
    const std::string call = Net::HubProtocol::Write(
        {.Target = HubMethods::Start, .Arguments = {ObjectTransformHelper::ToByteArray(start)}});
    return {authorization, Frame(call)};
}

std::vector<Intruder> SignUp(const std::string& origin)
{
    std::vector<Intruder> intruders(Intruders);
    std::atomic<std::size_t> next = 0;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i)
        {
            threads.emplace_back([&] {
                for (std::size_t each = next++; each < intruders.size(); each = next++)
                    intruders[each] = SignUp(origin, "intruder-" + std::to_string(each));
            });
        }
    }
    return intruders;
}

/// One hub connection for each intruder, on one thread: each starts a mission and never reports ready, and, if told
/// to, starts again as soon as it hears that it has no room. It reads all that it is sent.
class Squatters
{
public:
    Squatters(std::vector<Intruder> intruders, int port, bool startsAgain)
        : _port(port), _startsAgain(startsAgain), _slots(intruders.size()), _polls(intruders.size())
    {
        for (std::size_t i = 0; i < intruders.size(); ++i)
            _slots[i].Who = std::move(intruders[i]);
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    ~Squatters()
    {
        _thread.request_stop();
        _thread.join();
        for (const Slot& slot : _slots)
        {
            if (slot.Descriptor >= 0)
                close(slot.Descriptor);
        }
    }

    /// Intruders that the node has given a room and not yet sent away.
    std::size_t Rooms() const { return _rooms; }
    long long Starts() const { return _starts; }
    long long SentAway() const { return _sentAway; }

private:
    enum class Stage
    {
        Connecting,
        Upgrading,
        Playing,
        Gone,
    };

    struct Slot
    {
        Intruder Who;
        int Descriptor = -1;
        Stage Stage = Stage::Connecting;
        std::string Heard;
        /// The record so far, which may go on in the next frame.
        std::string Record;
        bool IsPassingOver = false;
        bool HasRoom = false;
    };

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
                _polls[i] = {.fd = slot.Stage == Stage::Gone ? -1 : slot.Descriptor,
                             .events = static_cast<short>(slot.Stage == Stage::Connecting ? POLLOUT : POLLIN)};
            }
            poll(_polls.data(), _polls.size(), 5);
            for (std::size_t i = 0; i < _slots.size(); ++i)
            {
                Slot& slot = _slots[i];
                const short events = _polls[i].revents;
                if (events & (POLLERR | POLLHUP))
                    Leave(slot);
                else if (slot.Stage == Stage::Connecting && (events & POLLOUT))
                    Connected(slot);
                else if (events & POLLIN)
                {
                    const ssize_t size = recv(slot.Descriptor, sink, sizeof sink, 0);
                    if (size <= 0)
                        Leave(slot);
                    else
                        Read(slot, std::string_view(sink, static_cast<std::size_t>(size)));
                }
            }
        }
    }

    void Open(Slot& slot)
    {
        slot.Descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<std::uint16_t>(_port)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(slot.Descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
            errno != EINPROGRESS)
            Leave(slot);
    }

    /// Cut by the server, it stays away: what is measured is what rooms alone can do.
    void Leave(Slot& slot)
    {
        if (std::exchange(slot.HasRoom, false))
            --_rooms;
        if (slot.Descriptor >= 0)
            close(std::exchange(slot.Descriptor, -1));
        slot.Stage = Stage::Gone;
    }

    void Connected(Slot& slot)
    {
        int error = 0;
        socklen_t size = sizeof error;
        getsockopt(slot.Descriptor, SOL_SOCKET, SO_ERROR, &error, &size);
        if (error != 0)
            return Leave(slot);
        slot.Stage = Stage::Upgrading;
        Send(slot, "GET /s/c HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
                   "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nAuthorization: " +
                       slot.Who.Authorization + "\r\n\r\n");
    }

    void Read(Slot& slot, std::string_view bytes)
    {
        slot.Heard += bytes;
        if (slot.Stage == Stage::Upgrading)
        {
            const std::size_t end = slot.Heard.find("\r\n\r\n");
            if (end == std::string::npos)
                return;
            if (!slot.Heard.starts_with("HTTP/1.1 101"))
                return Leave(slot);
            slot.Heard.erase(0, end + 4);
            slot.Stage = Stage::Playing;
            Send(slot, Frame(Net::HubProtocol::WriteHandshakeRequest()));
            Start(slot);
        }
        Frames(slot);
        // Thousands of these are open, so none keeps more than it must.
        if (slot.Heard.capacity() > 16384 && slot.Heard.size() < 4096)
            slot.Heard.shrink_to_fit();
    }

    /// The server's frames, unmasked, which carry whole records between them.
    void Frames(Slot& slot)
    {
        while (slot.Stage == Stage::Playing && slot.Heard.size() >= 2)
        {
            const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(slot.Heard[i]); };
            std::size_t header = 2;
            std::uint64_t length = byte(1) & 0x7f;
            if (length == 126 || length == 127)
            {
                const std::size_t digits = length == 126 ? 2 : 8;
                if (slot.Heard.size() < 2 + digits)
                    return;
                length = 0;
                for (std::size_t i = 0; i < digits; ++i)
                    length = length << 8 | byte(2 + i);
                header += digits;
            }
            if (slot.Heard.size() < header + length)
                return;
            const int opcode = byte(0) & 0x0f;
            if (opcode == 0 || opcode == 1)
                Records(slot, std::string_view(slot.Heard).substr(header, length));
            slot.Heard.erase(0, header + length);
            if (opcode == 8)
                return Leave(slot);
        }
    }

    /// Only the room's news is read; a longer record, such as a room's whole state, is passed over unkept.
    void Records(Slot& slot, std::string_view text)
    {
        constexpr std::size_t longest = 1024;
        while (!text.empty())
        {
            const std::size_t end = text.find(Net::HubProtocol::RecordSeparator);
            const std::string_view piece = text.substr(0, end);
            if (!slot.IsPassingOver)
                slot.Record += piece;
            if (end == std::string_view::npos)
            {
                if (slot.Record.size() > longest)
                    slot.IsPassingOver = true;
                if (slot.IsPassingOver)
                    slot.Record = std::string();
                return;
            }
            text.remove_prefix(end + 1);
            if (!std::exchange(slot.IsPassingOver, false))
                Hear(slot, std::exchange(slot.Record, std::string()));
        }
    }

    void Hear(Slot& slot, const std::string& record)
    {
        if (record.find("\"room:current\"") == std::string::npos)
            return;
        const Net::HubMessage message = Net::HubProtocol::Read(record);
        if (message.Target != "room:current" || message.Arguments.empty())
            return;
        const bool hasRoom = message.Arguments.front().has_value();
        if (hasRoom && !slot.HasRoom)
            ++_rooms;
        if (!hasRoom && slot.HasRoom)
        {
            --_rooms;
            ++_sentAway;
            if (_startsAgain)
                Start(slot);
        }
        slot.HasRoom = hasRoom;
    }

    void Start(Slot& slot)
    {
        ++_starts;
        Send(slot, slot.Who.Start);
    }

    void Send(Slot& slot, const std::string& bytes)
    {
        if (send(slot.Descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0 && errno != EAGAIN)
            Leave(slot);
    }

    const int _port;
    const bool _startsAgain;
    std::vector<Slot> _slots;
    std::vector<pollfd> _polls;
    std::atomic<std::size_t> _rooms = 0;
    std::atomic<long long> _starts = 0;
    std::atomic<long long> _sentAway = 0;
    std::jthread _thread;
};

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Signs in and asks for a mission: how long until the node has given it a room, or none if it never does.
std::optional<double> Newcomer(const TestBackend& host, int number)
{
    const auto begun = Clock::now();
    try
    {
        TestPlayer player(host.ClientConfig(), "newcomer-" + std::to_string(number));
        player.Start({GameRoomType::Pve, 0, 1});
        // The node answers a start at once, with a room or with a refusal.
        player.Await([&] { return player.Room() || !player.Heard.Errors.empty(); });
        if (!player.Room() || Clock::now() - begun > RoomWait)
            return std::nullopt;
        return MillisecondsSince(begun);
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

} // namespace

void GuestRooms(bool startsAgain)
{
    SteppedClock time;
    TestBackend host(time);
    const double before = Megabytes("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";

    const auto signUp = Clock::now();
    std::vector<Intruder> intruders = SignUp(host.Origin());
    const double signUpSeconds = MillisecondsSince(signUp) / 1000;

    std::vector<double> served;
    int newcomers = 0;
    std::size_t roomsAfterRamp = 0;
    double ramped = 0;
    long long starts = 0, sentAway = 0;
    {
        const Squatters squatters(std::move(intruders), host.Server().Port(), startsAgain);
        const auto ramp = Clock::now();
        while (squatters.Rooms() < NodeRooms && Clock::now() - ramp < 10s)
            std::this_thread::sleep_for(10ms);
        roomsAfterRamp = squatters.Rooms();
        ramped = Megabytes("VmRSS:");

        const auto start = Clock::now();
        while (Clock::now() - start < Siege)
        {
            if (const auto took = Newcomer(host, newcomers))
                served.push_back(*took);
            ++newcomers;
        }
        starts = squatters.Starts();
        sentAway = squatters.SentAway();
    }
    std::ranges::sort(served);
    const auto percentile = [&](double share) {
        return served.empty() ? 0.0
                              : served[std::min(served.size() - 1, static_cast<std::size_t>(share * served.size()))];
    };

    fmt::print("attack {}\nintruders {}\nintruder_sign_up_s {:.1f}\nintruder_rooms_after_ramp {}\n"
               "intruder_starts {}\nintruders_sent_away {}\n",
               startsAgain ? "rooms-again" : "rooms", Intruders, signUpSeconds, roomsAfterRamp, starts, sentAway);
    fmt::print("newcomers {}\nnewcomers_with_a_room {}\nnewcomer_median_ms {:.1f}\nnewcomer_p90_ms {:.1f}\n"
               "newcomer_max_ms {:.1f}\n",
               newcomers, served.size(), percentile(0.5), percentile(0.9), served.empty() ? 0.0 : served.back());
    fmt::print("rss_before_mb {:.0f}\nrss_after_ramp_mb {:.0f}\npeak_mb {:.0f}\nrss_after_mb {:.0f}\n", before, ramped,
               Megabytes("VmHWM:"), Megabytes("VmRSS:"));
}

} // namespace Brackenvow::Bench
