#include "common/Eventually.h"
#include "net/WebSocketClient.h"
#include "net/hub/HubProtocol.h"
#include "shared-data/payload/HubMethods.h"
#include "support/backend/RawHubClient.h"
#include "support/backend/TestBackend.h"
#include "support/backend/TestPlayer.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Brackenvow::StandIn
{

namespace
{

using namespace Testing;
using Net::HubProtocol::RecordSeparator;

/// What several connections heard, in the order in which it came.
class Transcript
{
public:
    void Add(std::string line)
    {
        const std::lock_guard lock(_mutex);
        _lines.push_back(std::move(line));
    }

    /// Once it has been heard, or it is plain that it never will be.
    bool Await(const std::string& line) const
    {
        return Eventually([&] { return Count(line) > 0; });
    }

    std::ptrdiff_t Count(const std::string& line) const
    {
        const std::lock_guard lock(_mutex);
        return std::ranges::count(_lines, line);
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

std::string Call(const char* method, std::optional<std::string> invocationId = {})
{
    return Net::HubProtocol::Write({.Target = method, .InvocationId = std::move(invocationId)});
}

std::string Repeat(const std::string& text, int count)
{
    std::string all;
    for (int i = 0; i < count; ++i)
        all += text;
    return all;
}

/// The handshake of a hub client.
const std::string Hello = "{\"protocol\":\"json\",\"version\":1}\x1e";

/// "Not in a room" for a player who is in none, as fast as the node can say it.
const std::string Refused = Call(HubMethods::NextTurn);

/// A player's hub connection that says what no game client would. It writes down, as "<name>: <what>", each call that
/// it hears, "done <id>" for a completion, "closed <error>" for the hub's close, and "gone" for the end.
class HandMadeHub
{
public:
    HandMadeHub(TestBackend& host, Transcript& transcript, const std::string& name)
        : HandMadeHub(host, transcript, name, std::make_unique<TestPlayer>(host.ClientConfig(), name))
    {}

    /// Another connection of `player`'s account.
    HandMadeHub(TestBackend& host, Transcript& transcript, const std::string& name, TestPlayer& player)
        : HandMadeHub(host, transcript, name, player.Client().Vars().Session().Authorization())
    {}

    void Send(std::string frame) { _socket.Send(std::move(frame)); }

private:
    HandMadeHub(TestBackend& host, Transcript& transcript, const std::string& name, std::unique_ptr<TestPlayer> player)
        : HandMadeHub(host, transcript, name, player->Client().Vars().Session().Authorization())
    {
        _player = std::move(player);
    }

    HandMadeHub(TestBackend& host, Transcript& transcript, const std::string& name, const std::string& authorization)
        : _socket({.Url = "ws://127.0.0.1:" + std::to_string(host.Server().Port()) + "/s/c",
                   .Headers = {{"Authorization", authorization}}},
                  {.OnMessage = [&transcript, name](const std::string& frame) { Hear(transcript, name, frame); },
                   .OnClosed = [&transcript, name](const auto&) { transcript.Add(name + ": gone"); }})
    {
        _socket.Send(Hello);
    }

    static void Hear(Transcript& transcript, const std::string& name, std::string_view frame)
    {
        for (std::size_t end; (end = frame.find(RecordSeparator)) != frame.npos; frame.remove_prefix(end + 1))
        {
            const std::string_view record = frame.substr(0, end);
            if (record == "{}")
                continue; // The handshake's answer.
            const Net::HubMessage message = Net::HubProtocol::Read(record);
            if (message.Type == Net::HubMessageType::Invocation)
                transcript.Add(name + ": " + message.Target);
            else if (message.Type == Net::HubMessageType::Completion)
                transcript.Add(name + ": done " + message.InvocationId.value_or(""));
            else if (message.Type == Net::HubMessageType::Close)
                transcript.Add(name + ": closed " + message.Error.value_or(""));
        }
    }

    std::unique_ptr<TestPlayer> _player;
    Net::WebSocketClient _socket;
};

/// A client that asks for a page that is not there and then holds its connection, as a browser keeps one alive.
class Caller
{
public:
    explicit Caller(int port)
    {
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<std::uint16_t>(port)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        std::ignore = connect(_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        const std::string_view request = "GET /nowhere HTTP/1.1\r\nHost: a\r\n\r\n";
        send(_descriptor, request.data(), request.size(), MSG_NOSIGNAL);
    }
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;
    ~Caller() { close(_descriptor); }

    /// The first line of the answer.
    std::string Status()
    {
        std::string heard;
        char piece[512];
        while (heard.find("\r\n") == std::string::npos)
        {
            const ssize_t size = recv(_descriptor, piece, sizeof piece, 0);
            if (size <= 0)
                break;
            heard.append(piece, static_cast<std::size_t>(size));
        }
        return heard.substr(0, heard.find("\r\n"));
    }

private:
    const int _descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

class HubIntake : public testing::Test
{
protected:
    SteppedClock Time;
    Transcript Heard;
};

TEST_F(HubIntake, ABurstOfRefusedCallsEarnsOneRefusal)
{
    TestBackend host(Time);
    HandMadeHub vandal(host, Heard, "vandal");

    vandal.Send(Repeat(Refused, 50) + Call(HubMethods::Reconnect, "first"));
    ASSERT_TRUE(Heard.Await("vandal: done first"));
    EXPECT_EQ(Heard.Count("vandal: room:error"), 1);

    // Each burst has its own, and a malformed call is refused as well.
    vandal.Send("not json\x1e" + Refused + Call(HubMethods::Reconnect, "second"));
    ASSERT_TRUE(Heard.Await("vandal: done second"));
    vandal.Send(Call(HubMethods::Reconnect, "third"));
    ASSERT_TRUE(Heard.Await("vandal: done third"));
    EXPECT_EQ(Heard.Count("vandal: room:error"), 3);
}

TEST_F(HubIntake, AConnectionThatSendsMoreThanItsBudgetIsClosedAndNoOtherIs)
{
    TestBackend host(Time, {.Hub = {.MessagesPerSecond = 1e-6, .MessageBurst = 12}});
    HandMadeHub thrifty(host, Heard, "thrifty");
    HandMadeHub greedy(host, Heard, "greedy");

    // The handshake is one message of the budget.
    thrifty.Send(Repeat(Refused, 10) + Call(HubMethods::Reconnect, "last"));
    greedy.Send(Repeat(Refused, 11) + Call(HubMethods::Reconnect, "last"));

    ASSERT_TRUE(Heard.Await("greedy: gone"));
    EXPECT_EQ(Heard.Count("greedy: closed The connection sent more messages than the hub takes."), 1);
    EXPECT_EQ(Heard.Count("greedy: done last"), 0);
    ASSERT_TRUE(Heard.Await("thrifty: done last"));
    EXPECT_EQ(Heard.Count("thrifty: gone"), 0);
}

TEST_F(HubIntake, AnAccountsConnectionsShareOneBudget)
{
    TestBackend host(Time, {.Hub = {.MessagesPerSecond = 1e-6, .MessageBurst = 12}});
    TestPlayer greedy(host.ClientConfig(), "greedy");
    HandMadeHub first(host, Heard, "first", greedy);
    HandMadeHub thrifty(host, Heard, "thrifty");

    // Each handshake is one message of the budget: these two spend eight each.
    first.Send(Repeat(Refused, 6) + Call(HubMethods::Reconnect, "first"));
    ASSERT_TRUE(Heard.Await("first: done first"));
    HandMadeHub second(host, Heard, "second", greedy);
    second.Send(Repeat(Refused, 6) + Call(HubMethods::Reconnect, "second"));
    thrifty.Send(Repeat(Refused, 6) + Call(HubMethods::Reconnect, "thrifty"));

    ASSERT_TRUE(Heard.Await("second: gone"));
    EXPECT_EQ(Heard.Count("second: closed The connection sent more messages than the hub takes."), 1);
    EXPECT_EQ(Heard.Count("second: done second"), 0);
    // Nor may it open another, which would start afresh, while it has nothing left to send.
    EXPECT_THROW(HandMadeHub(host, Heard, "third", greedy), Net::NetworkError);
    ASSERT_TRUE(Heard.Await("thrifty: done thrifty"));
    EXPECT_EQ(Heard.Count("thrifty: gone"), 0);
}

/// The budget fills as the server's time passes, so that a game on a stepped clock, which sends at a player's pace
/// however fast that clock is stepped, is never cut, and one that outruns the clock is.
TEST_F(HubIntake, ABudgetFillsByTheServersClock)
{
    TestBackend host(Time, {.Hub = {.MessagesPerSecond = 10, .MessageBurst = 20}});
    HandMadeHub player(host, Heard, "player");

    for (int second = 0; second < 30; ++second)
    {
        const std::string id = "call " + std::to_string(second);
        player.Send(Repeat(Refused, 9) + Call(HubMethods::Reconnect, id));
        ASSERT_TRUE(Heard.Await("player: done " + id));
        host.Advance(std::chrono::seconds(1));
    }
    EXPECT_EQ(Heard.Count("player: gone"), 0);

    player.Send(Repeat(Refused, 40));
    ASSERT_TRUE(Heard.Await("player: gone"));
    EXPECT_EQ(Heard.Count("player: closed The connection sent more messages than the hub takes."), 1);
}

TEST_F(HubIntake, AnAccountHoldsTwoConnectionsAndANewOneTakesThePlaceOfTheOldest)
{
    TestBackend host(Time);
    TestPlayer player(host.ClientConfig(), "player");
    std::vector<std::unique_ptr<HandMadeHub>> hubs;
    const auto open = [&](const std::string& name) {
        hubs.push_back(std::make_unique<HandMadeHub>(host, Heard, name, player));
        ASSERT_TRUE(Heard.Await(name + ": room:current"));
    };
    const auto expectAnswered = [&](const std::string& name) {
        hubs.at(name[0] - 'a')->Send(Call(HubMethods::Reconnect, name + std::to_string(hubs.size())));
        EXPECT_TRUE(Heard.Await(name + ": done " + name + std::to_string(hubs.size())));
    };
    open("a");
    open("b");
    expectAnswered("a");
    expectAnswered("b");

    // Whatever the number, the newest is served, and an account holds no more than two.
    for (const char* name : {"c", "d", "e"})
        open(name);
    for (const char* name : {"a", "b", "c"})
    {
        ASSERT_TRUE(Heard.Await(std::string(name) + ": gone"));
        EXPECT_EQ(Heard.Count(std::string(name) + ": closed Another connection of this account has taken its place."),
                  1);
    }
    expectAnswered("d");
    expectAnswered("e");
    EXPECT_EQ(Heard.Count("d: gone") + Heard.Count("e: gone"), 0);

    // A dozen replacements are more than a reconnect needs in a minute: past them, the newcomer is refused, and the
    // two that hold stay.
    for (const char* name : {"f", "g", "h", "i", "j", "k", "l", "m", "n"})
        open(name);
    EXPECT_THROW(HandMadeHub(host, Heard, "refused", player), Net::NetworkError);
    expectAnswered("m");
    expectAnswered("n");
}

/// Device b's link has died unseen, and b comes back on a new one while device a goes on playing: the link that gives
/// way is b's old one, which has been quiet longest, not a's, though that is the oldest.
TEST_F(HubIntake, ANewConnectionTakesThePlaceOfTheOneQuietLongest)
{
    TestBackend host(Time);
    TestPlayer player(host.ClientConfig(), "player");
    HandMadeHub a(host, Heard, "a", player);
    ASSERT_TRUE(Heard.Await("a: room:current"));
    HandMadeHub b(host, Heard, "b", player);
    ASSERT_TRUE(Heard.Await("b: room:current"));
    int calls = 0;
    const auto expectAnswered = [&](HandMadeHub& hub, const std::string& name) {
        const std::string id = name + std::to_string(++calls);
        hub.Send(Call(HubMethods::Reconnect, id));
        EXPECT_TRUE(Heard.Await(name + ": done " + id));
    };
    for (int i = 0; i < 4; ++i)
    {
        host.Advance(std::chrono::milliseconds(500));
        expectAnswered(a, "a");
    }

    HandMadeHub again(host, Heard, "again", player);
    ASSERT_TRUE(Heard.Await("again: room:current"));
    // Whichever gives way, so that cutting the wrong one fails at once.
    ASSERT_TRUE(Eventually([&] { return Heard.Count("a: gone") + Heard.Count("b: gone") > 0; }));
    ASSERT_EQ(Heard.Count("a: gone"), 0);
    EXPECT_EQ(Heard.Count("b: closed Another connection of this account has taken its place."), 1);
    expectAnswered(a, "a");
    expectAnswered(again, "again");
    EXPECT_EQ(Heard.Count("a: gone"), 0);
}

/// A full server makes room for newcomers by cutting hub connections that are quiet, but never the one by which a
/// player is in a room, though it is the oldest.
TEST_F(HubIntake, AFullServerCutsAQuietHubButNotOneThatAGameIsPlayedOn)
{
    TestBackend host(Time, {.MaxConnections = 12});
    TestPlayer seated(host.ClientConfig(), "seated");
    seated.Start({GameRoomType::Pvp});
    seated.Await([&] { return seated.Room() != nullptr; });
    HandMadeHub idle(host, Heard, "idle");
    ASSERT_TRUE(Heard.Await("idle: room:current"));

    // Each holds its connection, so that every one takes another's place.
    std::vector<std::unique_ptr<Caller>> newcomers;
    while (newcomers.size() < 24 && Heard.Count("idle: gone") == 0)
    {
        newcomers.push_back(std::make_unique<Caller>(host.Server().Port()));
        EXPECT_EQ(newcomers.back()->Status(), "HTTP/1.1 404 Not Found");
    }
    EXPECT_TRUE(Heard.Await("idle: gone"));
    // Cut, the seated player's link would have taken them out of the room that waits for their opponent.
    EXPECT_NE(host.Server().RoomStateOf(seated.Id()), nullptr);
}

TEST_F(HubIntake, ALongBurstKeepsNobodyElseWaiting)
{
    // No budget, so that only the sharing of the thread keeps the bystander from waiting for the whole burst.
    TestBackend host(Time, {.Hub = {.MessagesPerSecond = 1e9, .MessageBurst = 1e9, .RecordsPerSlice = 1}});
    HandMadeHub flooder(host, Heard, "flooder");
    HandMadeHub bystander(host, Heard, "bystander");
    ASSERT_TRUE(Heard.Await("bystander: room:current"));

    // As much as one frame may hold; the call behind it is read once the whole burst has been worked off.
    flooder.Send(Repeat(Refused, 15'000));
    flooder.Send(Call(HubMethods::Reconnect, "flood"));
    ASSERT_TRUE(Heard.Await("flooder: room:error"));
    bystander.Send(Call(HubMethods::Reconnect, "mine"));

    // Each connection hears its answers on a thread of its own, so what counts is what the flooder has heard by the
    // time the bystander has its answer: not yet the answer that waits for the end of the burst.
    ASSERT_TRUE(Heard.Await("bystander: done mine"));
    EXPECT_EQ(Heard.Count("flooder: done flood"), 0);
    EXPECT_TRUE(Heard.Await("flooder: done flood"));
}

TEST_F(HubIntake, AClientThatReadsNothingIsCutWhenItsQueueIsFull)
{
    TestBackend host(Time, {.Hub = {.MessagesPerSecond = 1e9, .MessageBurst = 1e9}, .MaxUnsentBytes = 64 << 10});
    TestPlayer deafPlayer(host.ClientConfig(), "deaf");
    RawHubClient deaf(host.Server().Port(), deafPlayer.Client().Vars().Session().Authorization());
    HandMadeHub reader(host, Heard, "reader");

    // Each frame is a burst of its own, and earns a refusal of a couple of kilobytes: these earn more than the queue
    // and the kernels' buffers hold together, but not more than a queue of 16 MiB would.
    for (int i = 0; i < 6'000 && deaf.SendFrame(Refused); ++i)
        continue;
    // Pings earn nothing, and the first that the server does not take shows that it cut the connection.
    EXPECT_TRUE(Eventually([&] { return !deaf.SendFrame("{\"type\":6}\x1e"); }));
    const std::optional<std::string> heard = deaf.ReadToTheEnd();
    ASSERT_TRUE(heard);
    EXPECT_THAT(*heard, testing::HasSubstr(HubMethods::RoomError));

    reader.Send(Refused + Call(HubMethods::Reconnect, "after"));
    EXPECT_TRUE(Heard.Await("reader: done after"));
    EXPECT_EQ(Heard.Count("reader: room:error"), 1);
}

} // namespace

} // namespace Brackenvow::StandIn
