/*
 * Runs a hub connection against a real server on loopback, but on a clock that moves only when a
 * test steps it. Build makes the connection and has its messages and state changes written to
 * Events, while the server writes down the requests and frames that it receives. A test calls
 * Build, adds handlers of its own, calls Start, and then speaks or hangs up through the server's
 * side of a link. Links are numbered from one in the order they come, and asking for a number
 * waits until that many have connected.
 */
#include "net/hub/HubConnection.h"
#include "base/SteppedClock.h"
#include "base/TextFormat.h"
#include "common/LogCapture.h"
#include "net/hub/RecordSplitter.h"
#include "support/TestServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Brackenvow::Net
{
namespace
{

using namespace std::literals;
using namespace Testing;

// Makes one invocation record, ended by the separator 0x1e. The argument is raw JSON, so a string
// needs its own quotes, and an empty one gives an empty argument list.
std::string Say(const std::string& argument)
{
    return R"({"type":1,"target":"say","arguments":[)" + argument + "]}\x1e";
}

class HubConnectionTest : public testing::Test
{
protected:
    // By default no timeout is running and a lost link is retried once, without delay. A second
    // call replaces the connection but keeps the server, its count of links and the journals.
    void Build(HubTimeouts timeouts = HubTimeouts::Never(), std::vector<TimeSpan> reconnectDelays = {0s})
    {
        Hub = std::make_shared<HubConnection>(HubOptions{.Url = Server.Origin() + "/s/c",
                                                         .Headers = {{"Authorization", "Bearer secret"}},
                                                         .ReconnectDelays = std::move(reconnectDelays),
                                                         .Timeouts = timeouts},
                                              Time, Pool);
        Hub->On("say", [this](const HubArgument& text) { Events.Add(text ? std::string(AsText(*text)) : "null"); })
            .Detach();
        Hub->OnReconnecting.Subscribe([this](const std::string& error) { Events.Add("reconnecting: " + error); })
            .Detach();
        Hub->OnReconnected.Subscribe([this] { Events.Add("reconnected"); }).Detach();
        Hub->OnClosed.Subscribe([this](const auto& error) { Events.Add("closed: " + error.value_or("stopped")); })
            .Detach();
    }

    // Waits until the one pending sleep is exactly this long, and only then moves the clock.
    // Stepping before the sleep has begun would leave it waiting for a time that never comes, and
    // a second sleeper fails the check.
    void StepTheSleeperOf(TimeSpan duration)
    {
        ASSERT_TRUE(Eventually([&] { return Time.PendingSleeps() == std::vector{duration}; }));
        Time.Advance(duration);
    }

    // Members are destroyed from the last to the first, so the pool and the connection go while
    // the journal that the handlers write to still exists.
    LogCapture Logged;
    Journal Events;
    TestServer Server;
    SteppedClock Time;
    std::shared_ptr<HubConnection> Hub;
    WorkerPool Pool;
};

TEST_F(HubConnectionTest, SpeaksTheProtocolAndLosesOnlyTheMessagesThatAreBad)
{
    Build();
    EXPECT_THROW(Hub->Send("early"), NetworkError);
    // Runs between Build's handler and the next one, which must get each message in spite of the
    // exception.
    Hub->On("say", [](const HubArgument&) { throw std::runtime_error("broken handler"); }).Detach();
    Hub->On("say", [this](const HubArgument&) { Events.Add("+"); }).Detach();
    Hub->Start();
    EXPECT_EQ(Server.Requests.Take(),
              (Lines{"POST /s/c/negotiate?negotiateVersion=1 [Bearer secret] length 0", "GET /s/c [Bearer secret]"}));

    WebSocket& socket = Server.Peer()->Socket();
    // Split at bytes 9 and 18, so that the record arrives in three messages, the first of which
    // also carries two whole records.
    const std::string third = Say(R"("Yw==")");
    socket.Send(Say(R"("YQ==")") + Say(R"("Yg==")") + third.substr(0, 9));
    socket.Send(third.substr(9, 9));
    socket.Send(third.substr(18));
    // Each of these is dropped by itself: broken or unknown records, then arguments that are no
    // string, no base64, missing, one too many, or nested 100,000 deep.
    for (const std::string& bad : {"garbage\x1e"s, "[]\x1e"s, "{}\x1e"s, "{\"type\":1}\x1e"s, "{\"type\":99}\x1e"s,
                                   Say("7"), Say(R"("!!")"), Say(""), Say("null,null"), Say(std::string(100000, '['))})
        socket.Send(bad);
    // Messages come in order, so this one shows that the link has survived the bad ones and that
    // they left nothing in the journal.
    socket.Send(Say("null"));
    // Four good messages with two lines each: one from Build's handler and a "+" from the handler
    // after the broken one.
    EXPECT_EQ(Events.Take(8), (Lines{"a", "+", "b", "+", "c", "+", "null", "+"}));

    Hub->Send("none");
    // The bytes 0xfb 0xff split into the six-bit values 62, 63 and 60, which base64 writes as
    // "+/8=".
    Hub->Send("two", {Bytes{0xfb, 0xff}, std::nullopt});
    Hub->Stop();
    EXPECT_EQ(Events.Take(), Lines{"closed: stopped"});
    EXPECT_EQ(Server.Frames.Take(2), (Lines{R"({"type":1,"target":"none","arguments":[]})",
                                            R"({"type":1,"target":"two","arguments":["+/8=",null]})"}));
    // The token was sent with the requests, but must not turn up in the log.
    EXPECT_EQ(Logged.Count("secret"), 0);
}

TEST_F(HubConnectionTest, PingsWhileAHandlerIsBusyAndReconnectsWhenTheServerFallsSilent)
{
    // The handshake gets an hour so that its limit cannot run out within the 45 seconds stepped
    // here.
    Build(HubTimeouts{.Handshake = 1h});
    std::promise<void> release;
    // A promise gives out its future only once, so this handler can serve just one message.
    Hub->On("say", [&](const HubArgument&) { release.get_future().wait(); }).Detach();
    Hub->Start();

    // Heard at 15 s, the server has until 45 s.
    StepTheSleeperOf(15s);
    EXPECT_EQ(Server.Frames.Take(1), Lines{R"({"type":6})"});
    Server.Peer()->Socket().Send(Say("null"));
    EXPECT_EQ(Events.Take(1), Lines{"null"});
    // The handler is still blocked at 30 s, so the ping cannot depend on the thread that runs it.
    StepTheSleeperOf(15s);
    EXPECT_EQ(Server.Frames.Take(1), Lines{R"({"type":6})"});
    release.set_value();

    StepTheSleeperOf(15s);
    EXPECT_EQ(Events.Take(2), (Lines{"reconnecting: The hub has sent nothing for too long.", "reconnected"}));
    // The handler refers to the local promise, so the pool is stopped while that still exists.
    Pool.Stop();
}

TEST_F(HubConnectionTest, DropsALinkThatBringsNothingButGarbage)
{
    Build();
    Hub->Start();
    // A thousand bad records in a single message. The ten in the protocol test are put up with,
    // but an unbroken run like this costs the link.
    Server.Peer()->Socket().Send(ReplaceAll(std::string(1000, '?'), "?", "?\x1e"));
    EXPECT_EQ(Events.Take(2), (Lines{"reconnecting: The hub sends nothing but malformed messages.", "reconnected"}));
}

TEST_F(HubConnectionTest, ComesBackAfterACloseMessageOnlyWhenAskedTo)
{
    Build();
    Hub->Start();
    Server.Peer()->Close("moving", /*allowReconnect=*/true);
    EXPECT_EQ(Events.Take(2), (Lines{"reconnecting: moving", "reconnected"}));
    // Asks for the second link, since the latest one might otherwise still be the first.
    // Reconnecting was not allowed this time, so the close is final.
    Server.Peer(2)->Close("banned");
    EXPECT_EQ(Events.Take(1), Lines{"closed: banned"});
    EXPECT_EQ(Hub->State(), HubConnectionState::Disconnected);
}

// A hostile hub takes every handshake and then drops the link at once, with a message too long to keep or with a
// close. On a clock that stands still, every link that it gives is lost at once.
TEST_F(HubConnectionTest, ALinkLostSoonAfterItsHandshakeIsAFailedAttemptAndTheScheduleRunsOut)
{
    struct Hostility
    {
        std::string Name;
        /// How the error that the link is lost with begins.
        std::string Error;
        std::function<void(HubPeer&)> Drop;
    };
    // The empty error matches any text, which leaves the wording for an oversized message of 7 MiB
    // open.
    const std::vector<Hostility> hostilities{
        {"an oversized message", "", [](HubPeer& peer) { peer.Socket().Send(std::string(7 << 20, 'x')); }},
        {"a close", "dropping you", [](HubPeer& peer) { peer.Close("dropping you", /*allowReconnect=*/true); }}};
    using testing::ElementsAre;
    using testing::StartsWith;
    // Counts on through both rounds, because the server keeps its old peers: the first round uses
    // links 1 to 4, the second 5 to 8.
    std::size_t links = 0;
    for (const auto& [name, error, drop] : hostilities)
    {
        SCOPED_TRACE(name);
        // The first loss is retried at once, the second after 3 s and the third after 5 s. The
        // fourth finds the schedule used up and closes the connection, although every handshake
        // succeeded.
        Build(HubTimeouts::Never(), {0s, 3s, 5s});
        Hub->Start();
        drop(*Server.Peer(++links));
        EXPECT_THAT(Events.Take(2), ElementsAre(StartsWith("reconnecting: " + error), "reconnected"));
        for (const TimeSpan delay : {3s, 5s})
        {
            drop(*Server.Peer(++links));
            EXPECT_THAT(Events.Take(1), ElementsAre(StartsWith("reconnecting: " + error)));
            StepTheSleeperOf(delay);
            EXPECT_EQ(Events.Take(1), Lines{"reconnected"});
        }
        drop(*Server.Peer(++links));
        EXPECT_THAT(Events.Take(1), ElementsAre(StartsWith("closed: " + error)));
        EXPECT_EQ(Hub->State(), HubConnectionState::Disconnected);
    }
}

TEST_F(HubConnectionTest, ALinkThatHeldStartsTheScheduleAfresh)
{
    Build(HubTimeouts::Never(), {0s, 3s});
    Hub->Start();
    for (std::size_t link = 1; link <= 3; ++link)
    {
        // A link that has lasted this long counts as steady, so each of the three losses starts
        // again at the delay of 0 s and needs no step of the clock.
        Time.Advance(HubOptions().SteadyLink);
        Server.Peer(link)->Close("moving", /*allowReconnect=*/true);
        EXPECT_EQ(Events.Take(2), (Lines{"reconnecting: moving", "reconnected"})) << "link " << link;
    }
    // The fourth link is lost with the clock standing still, so it does not reset the schedule,
    // and the next delay is 3 s instead of 0 s.
    Server.Peer(4)->Close("moving", /*allowReconnect=*/true);
    EXPECT_EQ(Events.Take(1), Lines{"reconnecting: moving"});
    StepTheSleeperOf(3s);
    EXPECT_EQ(Events.Take(1), Lines{"reconnected"});
}

TEST_F(HubConnectionTest, AHandlerMayStopItWhileAnotherThreadIsStoppingItToo)
{
    Build();
    const auto stop = [this](const HubArgument&) {
        Hub->Stop();
        Events.Add("stop returned");
    };
    Hub->On("say", stop).Detach();
    Hub->Start();
    Server.Peer()->Socket().Send(Say("null") + Say(R"("YQ==")"));
    // Build's handler notes "null" just before the stopping handler runs, so from here on both
    // threads are stopping the connection at about the same time.
    ASSERT_TRUE(Eventually([&] { return Events.Has("null"); }));
    Hub->Stop();
    // Taken without waiting, so Stop on this thread must not return before the running handler has
    // finished. The second message, which would read "a", is never delivered.
    EXPECT_EQ(Events.Take(), (Lines{"null", "closed: stopped", "stop returned"}));
}

TEST_F(HubConnectionTest, AFailedStartThrowsAndIsNotRetried)
{
    // The server still accepts the WebSocket but never answers the hub's handshake, so Start can
    // only time out.
    Server.AnswersHandshakes = false;
    Build(HubTimeouts());
    auto start = std::async(std::launch::async, [this] { Hub->Start(); });
    // Waits for the negotiation and the upgrade, after which the pending sleep is the handshake's.
    // It also empties the journal for the count of requests below.
    Server.Requests.Take(2);
    StepTheSleeperOf(15s);
    EXPECT_THROW(start.get(), NetworkError);

    // In turn: a refused token, a body that is not JSON, an error from the hub, and a choice of
    // transports without WebSockets.
    for (const HttpResponse& refusal :
         std::vector<HttpResponse>{{.Status = 401},
                                   {.Body = "<html>"},
                                   {.Body = R"({"error":"full"})"},
                                   {.Body = R"({"availableTransports":[{"transport":"LongPolling"}]})"}})
    {
        Server.Answer("/s/c/negotiate", refusal);
        Build();
        EXPECT_THROW(Hub->Start(), std::runtime_error) << refusal.Body;
        EXPECT_EQ(Hub->State(), HubConnectionState::Disconnected);
        // One request means neither a second try nor an upgrade after the failed negotiation.
        EXPECT_EQ(Server.Requests.Take().size(), 1u);
    }
    // A failed start is told by its exception alone, without a closed or reconnecting event.
    EXPECT_EQ(Events.Take(), Lines{});
}

TEST_F(HubConnectionTest, ANegotiationThatPointsElsewhereDoesNotTakeTheTokenAlong)
{
    TestServer other;
    Server.Answer("/s/c/negotiate", {.Body = R"({"url":")" + other.Origin() + R"(/s/c"})"});
    Build();
    Hub->Start();
    // The client negotiates afresh with the other server, and neither request carries the
    // authorization.
    EXPECT_EQ(other.Requests.Take(), (Lines{"POST /s/c/negotiate?negotiateVersion=1 length 0", "GET /s/c"}));
    // Stops the connection while the other server still exists, since the fixture's connection
    // outlives this local one.
    Hub->Stop();
}

TEST(HubTimings, AHubPingsAnIdleClientWellWithinTheSilenceAfterWhichTheClientGivesUp)
{
    // The two sides are set apart, so one definition cannot serve: a ping lost on the way must leave room for the
    // next one before the client drops the link.
    const TimeSpan serverPing = ServeHub({}).HeartbeatInterval;
    const TimeSpan clientLimit = HubTimeouts{}.Server;
    // With a limit of 30 s, a ping every 15 s just passes.
    EXPECT_LE(2 * serverPing, clientLimit) << fmt::format(
        "the hub server pings an idle client every {} s (ServeHub's HeartbeatInterval), but the hub client counts "
        "its link lost after {} s without a word (HubTimeouts::Server)",
        TotalSeconds(serverPing), TotalSeconds(clientLimit));
}

TEST(RecordSplitter, RefusesARecordThatNeverEnds)
{
    RecordSplitter splitter(4);
    // Four bytes are exactly at the limit and pass, and "567" is held back as the start of a
    // record. The literal is split because the hex escape would otherwise take in the digits.
    EXPECT_EQ(splitter.Feed("1234\x1e"
                            "567"),
              Lines{"1234"});
    // Makes five bytes without a separator, which is refused at once instead of being kept until
    // one comes.
    EXPECT_THROW(splitter.Feed("89"), NetworkError);
}

} // namespace
} // namespace Brackenvow::Net
