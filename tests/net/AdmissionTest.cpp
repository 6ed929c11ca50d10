#include "base/JsonValue.h"
#include "base/SteppedClock.h"
#include "net/WebSocketClient.h"
#include "net/hub/HubProtocol.h"
#include "net/server/HttpServer.h"
#include "net/server/HubEndpoint.h"
#include "support/Journal.h"
#include "support/RawSocket.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <span>

namespace Brackenvow::Net
{
namespace
{

using namespace std::chrono_literals;
using namespace std::string_literals;
using namespace Testing;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

std::string Get(const std::string& path)
{
    return "GET " + path + " HTTP/1.1\r\nHost: a\r\n\r\n";
}

const std::string Upgrade = "GET / HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
                            "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n";

constexpr std::size_t Large = 32 << 20;

/// The head of a client's text frame of `size` bytes, masked with a key of zeros, which leaves the text as it is.
std::string FrameHead(std::size_t size)
{
    std::string head = "\x81\xff";
    for (int shift = 56; shift >= 0; shift -= 8)
        head += static_cast<char>((size >> shift) & 0xff);
    return head + std::string(4, '\0');
}

/// Answers each request with its path, "/large" with 32 MiB of its own and "/shared" with 32 MiB that every answer
/// shares, and writes down what its WebSockets hear and how they end.
HttpServerOptions Serving(Journal& sockets, HttpServerOptions options)
{
    options.OnRequest = [shared = std::make_shared<const std::string>(Large, 's')](const HttpRequest& request) {
        if (request.Url == "/shared")
            return HttpResponse{.SharedBody = shared};
        return HttpResponse{.Body = request.Url == "/large" ? std::string(Large, 'x') : request.Url};
    };
    options.OnUpgrade = [&sockets](const HttpRequest&) -> UpgradeAnswer {
        return WebSocketHandlers{.OnMessage = [&sockets](const std::string& text) { sockets.Add(text); },
                                 .OnClosed = [&sockets](const auto&) { sockets.Add("closed"); }};
    };
    return options;
}

/// Asks for `path` on a kept-alive connection, and returns the body of the answer.
std::string Ask(RawSocket& client, int port, const std::string& path)
{
    client.ConnectAndSend(port, Get(path));
    const std::string answer = client.ReadAnswer();
    return answer.substr(std::min(answer.size(), answer.find("\r\n\r\n") + 4));
}

void ExpectServiceUnavailable(RawSocket& client)
{
    const std::string answer = client.ReadToEnd();
    EXPECT_TRUE(client.HasEnded());
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 503 Service Unavailable\r\n"));
    EXPECT_THAT(answer, HasSubstr("\r\nContent-Type: application/json\r\n"));
    const std::size_t body = answer.find("\r\n\r\n");
    ASSERT_NE(body, std::string::npos);
    EXPECT_THAT(JsonValue::Parse(answer.substr(body + 4))["Message"].Text(), HasSubstr("busy"));
}

TEST(HttpServerAdmission, ANewcomerTakesThePlaceOfTheConnectionIdleLongest)
{
    SteppedClock clock;
    Journal sockets;
    const HttpServer server(Serving(sockets, {.MaxConnections = 3, .TimeSource = &clock}));
    // The oldest connection of all, but it carries a WebSocket.
    WebSocketClient hub({.Url = server.Origin()}, {});
    RawSocket first;
    RawSocket second;
    EXPECT_EQ(Ask(first, server.Port(), "/first"), "/first");
    clock.Advance(1s);
    EXPECT_EQ(Ask(second, server.Port(), "/second"), "/second");
    clock.Advance(1s);

    RawSocket third;
    EXPECT_EQ(Ask(third, server.Port(), "/third"), "/third");
    first.ReadToEnd();
    EXPECT_TRUE(first.HasEnded());
    clock.Advance(1s);

    // Idleness counts from the last answer, not from the connecting.
    second.Send(Get("/again"));
    EXPECT_THAT(second.ReadAnswer(), EndsWith("/again"));
    clock.Advance(1s);
    RawSocket fourth;
    EXPECT_EQ(Ask(fourth, server.Port(), "/fourth"), "/fourth");
    third.ReadToEnd();
    EXPECT_TRUE(third.HasEnded());

    second.Send(Get("/still"));
    EXPECT_THAT(second.ReadAnswer(), EndsWith("/still"));
    hub.Send("still here");
    EXPECT_EQ(sockets.Take(1), Lines{"still here"});
}

TEST(HttpServerAdmission, ANewcomerBesideSilentSocketsIsServed)
{
    SteppedClock clock;
    Journal sockets;
    const HttpServer server(Serving(sockets, {.MaxConnections = 2, .TimeSource = &clock}));
    RawSocket silent[3];
    for (RawSocket& socket : silent)
        socket.ConnectAndSend(server.Port(), "");

    RawSocket newcomer;
    EXPECT_EQ(Ask(newcomer, server.Port(), "/"), "/");
    for (RawSocket& socket : std::span(silent).first(2))
    {
        socket.ReadToEnd();
        EXPECT_TRUE(socket.HasEnded());
    }
    EXPECT_FALSE(silent[2].HasEndedAlready());
    clock.Advance(5s);
    silent[2].ReadToEnd();
    EXPECT_TRUE(silent[2].HasEnded());
}

TEST(HttpServerAdmission, AnswersBusyWhenEveryConnectionCarriesAWebSocket)
{
    Journal sockets;
    const HttpServer server(Serving(sockets, {.MaxConnections = 2}));
    std::optional<WebSocketClient> hub(std::in_place, WebSocketRequest{.Url = server.Origin()}, WebSocketHandlers());
    WebSocketClient other({.Url = server.Origin()}, {});
    // Both are open once the server has read what they sent.
    hub->Send("first");
    other.Send("second");
    EXPECT_THAT(sockets.Take(2), testing::UnorderedElementsAre("first", "second"));

    RawSocket refused;
    refused.ConnectAndSend(server.Port(), Get("/"));
    ExpectServiceUnavailable(refused);

    hub.reset();
    EXPECT_EQ(sockets.Take(1), Lines{"closed"});
    RawSocket later;
    EXPECT_EQ(Ask(later, server.Port(), "/later"), "/later");
}

TEST(HttpServerAdmission, AConnectionThatHasNotSentAWholeRequestGivesWay)
{
    SteppedClock clock;
    Journal sockets;
    const HttpServer server(Serving(sockets, {.MaxConnections = 3, .TimeSource = &clock}));
    RawSocket older;
    older.ConnectAndSend(server.Port(), "GET /older HTTP/1.1\r\n");
    clock.Advance(1s);
    RawSocket kept;
    EXPECT_EQ(Ask(kept, server.Port(), "/kept"), "/kept");
    clock.Advance(1s);
    // A client that has only just connected, as a newcomer's own connection has, while another newcomer comes.
    RawSocket newer;
    newer.ConnectAndSend(server.Port(), "GET /newer HTTP/1.1\r\n");
    clock.Advance(1s);

    RawSocket newcomer;
    EXPECT_EQ(Ask(newcomer, server.Port(), "/newcomer"), "/newcomer");
    older.ReadToEnd();
    EXPECT_TRUE(older.HasEnded());

    // Kept alive for longer than the newer has waited, it gives way first, though it has begun a later request.
    kept.Send("GET /again HTTP/1.1\r\n");
    RawSocket another;
    EXPECT_EQ(Ask(another, server.Port(), "/another"), "/another");
    kept.ReadToEnd();
    EXPECT_TRUE(kept.HasEnded());
    newer.Send("Host: a\r\n\r\n");
    EXPECT_THAT(newer.ReadAnswer(), EndsWith("/newer"));
}

TEST(HttpServerAdmission, AConnectionThatDoesNotReadItsAnswerGivesWay)
{
    Journal sockets;
    const HttpServer server(Serving(sockets, {.MaxConnections = 2}));
    const WebSocketClient hub({.Url = server.Origin()}, {});
    RawSocket reader;
    reader.ConnectAndSend(server.Port(), Get("/large"));
    const std::string head = reader.ReadSome();
    ASSERT_THAT(head, StartsWith("HTTP/1.1 200 OK"));

    RawSocket newcomer;
    EXPECT_EQ(Ask(newcomer, server.Port(), "/newcomer"), "/newcomer");
    EXPECT_LT(head.size() + reader.ReadToEnd().size(), Large);
    EXPECT_TRUE(reader.HasEnded());
}

TEST(HttpServerAdmission, BoundsWhatUnreadAnswersHoldInAll)
{
    Journal sockets;
    const HttpServer server(Serving(sockets, {.MaxHeldBytes = Large + Large / 4}));
    struct Reader
    {
        RawSocket Socket;
        std::string Head;
    };
    const auto startReading = [&](Reader& reader, const std::string& path) {
        reader.Socket.ConnectAndSend(server.Port(), "GET " + path + " HTTP/1.1\r\nConnection: close\r\n\r\n");
        reader.Head = reader.Socket.ReadSome();
        EXPECT_THAT(reader.Head, StartsWith("HTTP/1.1 200 OK"));
    };
    const auto readTheRest = [](Reader& reader) { return reader.Head + reader.Socket.ReadToEnd(); };
    Reader first;
    startReading(first, "/large");
    Reader second;
    startReading(second, "/large");
    // Shared, these hold nothing more.
    Reader sharing[3];
    for (Reader& reader : sharing)
        startReading(reader, "/shared");

    EXPECT_LT(readTheRest(first).size(), Large);
    EXPECT_TRUE(first.Socket.HasEnded());
    EXPECT_THAT(readTheRest(second), EndsWith(std::string(64, 'x')));
    for (Reader& reader : sharing)
    {
        const std::string answer = readTheRest(reader);
        EXPECT_GT(answer.size(), Large);
        EXPECT_THAT(answer, EndsWith(std::string(64, 's')));
    }
}

/// Unfinished WebSocket messages and request bodies count against the same bound as unread answers, and past it the
/// connection that holds the most gives way, whichever sent last. The sizes make the largest holder the same however
/// the server's reads of the three happen to interleave: when the bound is crossed, the others hold 500 KB at most.
TEST(HttpServerAdmission, BoundsWhatUnfinishedMessagesAndBodiesHoldInAll)
{
    constexpr std::size_t Bound = 1 << 20;
    constexpr std::size_t Most = 700'000;
    constexpr std::size_t Part = 200'000;
    constexpr std::size_t Whole = 300'000;
    static_assert(Most + 2 * Part > Bound && Bound - (2 * Part + (Whole - Part)) > Whole);
    struct Case
    {
        std::string_view Name;
        std::function<std::string(std::size_t)> Head;
        std::string_view Opening;
    };
    const Case cases[] = {
        {"message", [](std::size_t size) { return FrameHead(size); }, "HTTP/1.1 101"},
        {"body",
         [](std::size_t size) {
             return "POST /body HTTP/1.1\r\nHost: a\r\nContent-Length: " + std::to_string(size) + "\r\n\r\n";
         },
         ""},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Name);
        SteppedClock clock;
        Journal sockets;
        const HttpServer server(Serving(sockets, {.MaxHeldBytes = Bound, .TimeSource = &clock}));
        const auto open = [&](RawSocket& client) {
            if (test.Opening.empty())
                return client.ConnectAndSend(server.Port(), "");
            client.ConnectAndSend(server.Port(), Upgrade);
            EXPECT_THAT(client.ReadSome(), StartsWith(std::string(test.Opening)));
        };
        RawSocket most;
        open(most);
        most.Send(test.Head(900'000) + std::string(Most, 'm'));
        RawSocket some;
        open(some);
        some.Send(test.Head(Whole) + std::string(Part, 's'));
        RawSocket last;
        open(last);
        last.Send(test.Head(Whole) + std::string(Part, 'l'));
        // Finished after the bound was crossed, or before it: either way it is not the one that holds the most.
        some.Send(std::string(Whole - Part, 's'));
        if (test.Opening.empty())
            EXPECT_THAT(some.ReadAnswer(), EndsWith("/body"));
        else
            EXPECT_TRUE(Eventually([&] { return sockets.Has(std::string(Whole, 's')); }));
        EXPECT_TRUE(Eventually([&] { return most.HasEndedAlready(); }));
        EXPECT_FALSE(last.HasEndedAlready());
    }
}

/// Serves WebSockets that answer "N" with N pieces of `Piece` bytes at once, and writes down which of them closed.
HttpServerOptions ServingPieces(Journal& closed, std::size_t piece, HttpServerOptions options)
{
    options.OnUpgrade = [&closed, piece,
                         opened = std::make_shared<std::atomic<int>>(0)](const HttpRequest&) -> UpgradeAnswer {
        const std::string name = std::to_string((*opened)++);
        const auto socket = std::make_shared<std::shared_ptr<WebSocket>>();
        return WebSocketHandlers{.OnOpen = [socket](std::shared_ptr<WebSocket> opened) { *socket = std::move(opened); },
                                 .OnMessage =
                                     [socket, piece](const std::string& text) {
                                         for (int i = std::stoi(text); i > 0; --i)
                                             (*socket)->Send(std::string(piece, 'p'));
                                     },
                                 .OnClosed = [&closed, name](const auto&) { closed.Add(name + " closed"); }};
    };
    return options;
}

/// What WebSockets have yet to send is bounded too: a peer that reads nothing is cut once the server holds too much
/// for it, long before its own connection's limit, while one beside it that reads is served. The queues are bounded
/// apart from what was read, so that one who is sent much is not cut for what others hold of their messages.
TEST(HttpServerAdmission, BoundsWhatWebSocketsHaveYetToSendApartFromWhatTheyRead)
{
    constexpr std::size_t Bound = 1 << 20;
    constexpr std::size_t Piece = 128 << 10;
    SteppedClock clock;
    Journal closed;
    HttpServerOptions options{.MaxHeldBytes = Bound, .TimeSource = &clock};
    options.WebSockets.MaxUnsentBytes = 64 << 20;
    const HttpServer server(ServingPieces(closed, Piece, std::move(options)));

    Journal read;
    WebSocketClient reader(WebSocketRequest{.Url = server.Origin()},
                           {.OnMessage = [&read](const std::string& text) { read.Add(std::to_string(text.size())); }});
    reader.Send("1");
    EXPECT_EQ(read.Take(1), Lines{std::to_string(Piece)});

    // Holds room for most of a message that it never ends: less than the reader is about to be sent.
    RawSocket hog;
    hog.ConnectAndSend(server.Port(), Upgrade);
    EXPECT_THAT(hog.ReadSome(), StartsWith("HTTP/1.1 101"));
    hog.Send(FrameHead(300'000) + std::string(250'000, 'h'));
    reader.Send("6");
    EXPECT_EQ(read.Take(6), Lines(6, std::to_string(Piece)));

    RawSocket sleeper;
    sleeper.ConnectAndSend(server.Port(), Upgrade);
    EXPECT_THAT(sleeper.ReadSome(), StartsWith("HTTP/1.1 101"));
    // Many times what the kernels' buffers take, and all of it left unread.
    sleeper.Send(std::string("\x81\x83") + std::string(4, '\0') + "128");
    EXPECT_EQ(closed.Take(1), Lines{"2 closed"});

    reader.Send("2");
    EXPECT_EQ(read.Take(2), Lines(2, std::to_string(Piece)));
    EXPECT_FALSE(closed.Has("0 closed"));
    EXPECT_FALSE(hog.HasEndedAlready());
}

/// A client's frame of `payload`, masked with a key of zeros: a part of a text message, the first or a later one, or a
/// ping.
std::string Fragment(char opcode, bool isLast, const std::string& payload)
{
    std::string frame(1, static_cast<char>((isLast ? 0x80 : 0) | opcode));
    const std::size_t size = payload.size();
    const int lengthBytes = size < 126 ? 0 : size <= 0xffff ? 2 : 8;
    frame += static_cast<char>(0x80 | (lengthBytes == 0 ? size : lengthBytes == 2 ? 126 : 127));
    for (int shift = 8 * (lengthBytes - 1); shift >= 0; shift -= 8)
        frame += static_cast<char>((size >> shift) & 0xff);
    return frame + std::string(4, '\0') + payload;
}

const std::string Ping = Fragment(0x9, true, "");

/// Past the bound, a message that would make its connection hold the most is not read on, so that a peer cannot have
/// the server read what it would throw away; it goes on once the others give back their room.
TEST(HttpServerAdmission, AMessageThatWouldHoldTheMostPastTheBoundWaitsForRoom)
{
    // The first holds 80 KiB, and the second wants 300 KiB for its whole frame: too much beside the first, enough once
    // the first's message is whole.
    constexpr std::size_t Bound = 320 << 10;
    constexpr std::size_t Second = 300 << 10;
    SteppedClock clock;
    Journal sockets;
    const HttpServer server(Serving(sockets, {.MaxHeldBytes = Bound, .TimeSource = &clock}));
    RawSocket first;
    RawSocket second;
    for (RawSocket* client : {&first, &second})
    {
        client->ConnectAndSend(server.Port(), Upgrade);
        ASSERT_THAT(client->ReadSome(), StartsWith("HTTP/1.1 101"));
    }
    // The pong says that all before it has been read.
    first.Send(Fragment(0x1, false, std::string(40 << 10, 'f')) + Ping);
    ASSERT_EQ(first.ReadSome(), "\x8a\x00"s);

    second.Send(FrameHead(Second) + std::string(Second - 1, 's'));
    first.Send(Fragment(0x0, true, "f"));
    EXPECT_TRUE(Eventually([&] { return sockets.Has(std::string((40 << 10) + 1, 'f')); }));
    second.Send("s");
    EXPECT_TRUE(Eventually([&] { return sockets.Has(std::string(Second, 's')); }));
    EXPECT_FALSE(second.HasEndedAlready());
}

/// A hub connection whose client sends nothing but keep-alives gives way to a newcomer, the quiet longest first, unless
/// it is in use.
TEST(HttpServerAdmission, ANewcomerTakesThePlaceOfTheHubQuietLongestButNotOfOneInUse)
{
    SteppedClock clock;
    Journal heard;
    std::atomic<int> hubs = 0;
    HttpServerOptions options{.MaxConnections = 3, .TimeSource = &clock};
    options.OnRequest = [](const HttpRequest& request) { return HttpResponse{.Body = request.Url}; };
    options.OnUpgrade = [&](const HttpRequest&) -> UpgradeAnswer {
        const std::string name = std::to_string(hubs++);
        WebSocketHandlers served = ServeHub({
            .OnDisconnected = [&heard, name](bool) { heard.Add(name + " gone"); },
            // The first is in use, as a player's in the middle of a game is.
            .IsInUse = [name] { return name == "0"; },
        });
        served.OnMessage = [&heard, name, serve = served.OnMessage](const std::string& frame) {
            serve(frame);
            heard.Add(name + " heard");
        };
        return served;
    };
    const HttpServer server(std::move(options));
    std::vector<std::unique_ptr<WebSocketClient>> clients;
    const auto open = [&] {
        clients.push_back(
            std::make_unique<WebSocketClient>(WebSocketRequest{.Url = server.Origin()}, WebSocketHandlers()));
        clients.back()->Send("{\"protocol\":\"json\",\"version\":1}\x1e");
        EXPECT_EQ(heard.Take(1), Lines{std::to_string(clients.size() - 1) + " heard"});
        clock.Advance(1s);
    };
    open();
    open();
    open();
    // A call makes the last the least quiet; a keep-alive leaves the second as quiet as it was.
    clients[2]->Send(HubProtocol::Write({.Target = "call"}));
    EXPECT_EQ(heard.Take(1), Lines{"2 heard"});
    clock.Advance(1s);
    clients[1]->Send(HubProtocol::Write({.Type = HubMessageType::Ping}));
    EXPECT_EQ(heard.Take(1), Lines{"1 heard"});

    RawSocket newcomer;
    EXPECT_EQ(Ask(newcomer, server.Port(), "/newcomer"), "/newcomer");
    EXPECT_EQ(heard.Take(1), Lines{"1 gone"});
    for (const std::size_t kept : {0, 2})
    {
        clients[kept]->Send(HubProtocol::Write({.Target = "call"}));
        EXPECT_EQ(heard.Take(1), Lines{std::to_string(kept) + " heard"});
    }
}

TEST(HttpServerAdmission, BoundsTheConnectionsOfOnePeerAddress)
{
    Journal sockets;
    const HttpServer bounding(Serving(sockets, {.MaxConnectionsPerAddress = 2, .BoundLoopback = true}));
    RawSocket hubs[] = {RawSocket("127.0.0.2"), RawSocket("127.0.0.2")};
    for (RawSocket& hub : hubs)
    {
        hub.ConnectAndSend(bounding.Port(), Upgrade);
        ASSERT_THAT(hub.ReadSome(), StartsWith("HTTP/1.1 101"));
    }
    RawSocket crowded("127.0.0.2");
    crowded.ConnectAndSend(bounding.Port(), Get("/"));
    ExpectServiceUnavailable(crowded);

    RawSocket elsewhere("127.0.0.3");
    EXPECT_EQ(Ask(elsewhere, bounding.Port(), "/elsewhere"), "/elsewhere");
    // At its bound, an address makes room from its own idle connections.
    RawSocket another("127.0.0.3");
    EXPECT_EQ(Ask(another, bounding.Port(), "/another"), "/another");
    RawSocket third("127.0.0.3");
    EXPECT_EQ(Ask(third, bounding.Port(), "/third"), "/third");
    elsewhere.ReadToEnd();
    EXPECT_TRUE(elsewhere.HasEnded());
    another.Send(Get("/again"));
    EXPECT_THAT(another.ReadAnswer(), EndsWith("/again"));

    // By default, loopback is bound by the total alone.
    const HttpServer trusting(Serving(sockets, {.MaxConnectionsPerAddress = 1}));
    RawSocket local[3];
    for (RawSocket& socket : local)
    {
        socket.ConnectAndSend(trusting.Port(), Upgrade);
        EXPECT_THAT(socket.ReadSome(), StartsWith("HTTP/1.1 101"));
    }
}

TEST(HttpServerAdmission, CutsConnectionsThatDoNotFinishARequestInTime)
{
    SteppedClock clock;
    Journal sockets;
    const HttpServer server(Serving(sockets, {.RequestTimeout = 5s, .KeepAliveTimeout = 30s, .TimeSource = &clock}));
    RawSocket silent;
    silent.ConnectAndSend(server.Port(), "");
    RawSocket slow;
    slow.ConnectAndSend(server.Port(), "GET /slow HTTP/1.1\r\n");
    RawSocket kept;
    // Accepted in order, so the server has the two before by the time this is answered.
    EXPECT_EQ(Ask(kept, server.Port(), "/kept"), "/kept");
    WebSocketClient hub({.Url = server.Origin()}, {});

    clock.Advance(4s);
    slow.Send("Host: a\r\n\r\n");
    EXPECT_THAT(slow.ReadAnswer(), EndsWith("/slow"));

    clock.Advance(1s);
    silent.ReadToEnd();
    EXPECT_TRUE(silent.HasEnded());
    kept.Send("GET /later HTTP/1.1\r\n");
    clock.Advance(4s);
    kept.Send("Host: a\r\n\r\n");
    EXPECT_THAT(kept.ReadAnswer(), EndsWith("/later"));

    // Kept alive until thirty seconds after their last answers, at 4 and at 9 seconds.
    clock.Advance(29s);
    slow.ReadToEnd();
    EXPECT_TRUE(slow.HasEnded());
    kept.Send(Get("/last"));
    EXPECT_THAT(kept.ReadAnswer(), EndsWith("/last"));
    clock.Advance(1h);
    kept.ReadToEnd();
    EXPECT_TRUE(kept.HasEnded());

    hub.Send("not timed by the clock");
    EXPECT_EQ(sockets.Take(1), Lines{"not timed by the clock"});
}

TEST(HttpServerAdmission, RaisesTheLimitOnOpenFilesAsFarAsItMay)
{
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    if (limit.rlim_max < 2 * 256)
        GTEST_SKIP() << "The hard limit on open files is too low to lower the soft one.";
    limit.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);

    const HttpServer server({});
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    EXPECT_EQ(limit.rlim_cur, limit.rlim_max);
}

} // namespace
} // namespace Brackenvow::Net
