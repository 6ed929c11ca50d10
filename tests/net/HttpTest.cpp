/*
 * Puts the HTTP and WebSocket clients and the server through misuse and failure over real loopback
 * sockets. A client under test talks to a scripted server or to a socket that never answers, and a
 * server under test gets raw bytes that no proper client would send. Server callbacks run on
 * another thread and write to a journal, which the test then empties, waiting for a number of
 * lines where they may still be on their way. Objects that callbacks refer to are declared before
 * the server that calls them, so that they outlive it.
 */
#include "common/LogCapture.h"
#include "net/HttpClient.h"
#include "net/WebSocketClient.h"
#include "net/detail/WebSocketChannel.h"
#include "support/RawSocket.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

#include <future>

namespace Brackenvow::Net
{
namespace
{

using namespace std::chrono_literals;
using namespace Testing;
using testing::StartsWith;

// The first redirect stays on the same origin and keeps the header, while the second leads to
// another port, which is another origin, and must drop it. Only the authorization goes: method,
// content type and body survive both hops, as status 307 demands.
TEST(HttpClient, KeepsTheAuthorizationFromOtherServersWhenRedirected)
{
    TestServer home;
    TestServer other;
    home.Answer("/a", {.Status = 307, .Headers = {{"Location", "/b"}}});
    home.Answer("/b", {.Status = 307, .Headers = {{"Location", other.Origin() + "/c"}}});
    other.Answer("/c", {.Status = 201, .Reason = "Made It", .Headers = {{"X-Last", "yes"}}, .Body = "done"});

    const HttpResponse response = HttpClient().Send(
        {"PUT", home.Origin() + "/a", {{"Authorization", "secret"}, {"Content-Type", "text/plain"}}, "hi"});

    // The server records a request before it answers it, so nothing needs waiting for once Send
    // has returned.
    EXPECT_EQ(home.Requests.Take(), (Lines{"PUT /a [secret] text/plain hi", "PUT /b [secret] text/plain hi"}));
    EXPECT_EQ(other.Requests.Take(), Lines{"PUT /c text/plain hi"});
    EXPECT_EQ(std::tie(response.Status, response.Reason, response.Body), std::tuple(201, "Made It", "done"));
    // The header was set as "X-Last", so the lookup must ignore case.
    EXPECT_EQ(response.Headers.Find("x-last"), "yes");
    // Only the last answer's headers are returned, none gathered from the redirects on the way.
    EXPECT_FALSE(response.Headers.Find("Location"));
}

TEST(HttpClient, RefusesAnswersThatAreTooLargeTooLateOrLeadAstray)
{
    TestServer server;
    // 5000 bytes against the limit of 4000 set below.
    server.Answer("/large", {.Body = std::string(5000, 'x')});
    // Leads to itself, so the request ends only if the client bounds the redirects that it
    // follows.
    server.Answer("/loop", {.Status = 302, .Headers = {{"Location", "/loop"}}});
    // A scheme that a server's redirect brings in fails as a NetworkError, but the same URL from
    // the caller, further down, is an invalid argument.
    server.Answer("/file", {.Status = 302, .Headers = {{"Location", "file:///etc/passwd"}}});
    for (const char* path : {"/large", "/loop", "/file"})
        EXPECT_THROW(HttpClient{.MaxResponseBytes = 4000}.Send({.Url = server.Origin() + path}), NetworkError) << path;

    // The system completes the connection from the listen backlog, so connecting succeeds and it
    // is the wait for an answer that has to time out.
    RawSocket silent;
    silent.ListenInSilence();
    EXPECT_THROW(HttpClient{.Timeout = 20ms}.Send({.Url = silent.Origin()}), NetworkError);
    EXPECT_THROW(WebSocketClient({.Url = silent.Origin(), .ConnectTimeout = 20ms}, {}), NetworkError);

    EXPECT_THROW(HttpClient().Send({.Url = "file:///etc/passwd"}), std::invalid_argument);
    // A line break inside a value would end the header and let the rest pass for a header of its
    // own.
    EXPECT_THROW(HttpHeaders().Set("Authorization", "a\r\nX-Injected: b"), std::invalid_argument);
}

TEST(Clients, StopWaitingForASilentServerWhenCancelled)
{
    // With time limits of an hour, only the cancellation can end these calls within the test. The
    // WebSocket client connects in its constructor, so constructing it is the whole call.
    const std::function<void(const std::string&, const CancellationToken&)> clients[] = {
        [](const auto& url, const auto& token) { HttpClient{.Timeout = 1h}.Send({.Url = url}, token); },
        [](const auto& url, const auto& token) { WebSocketClient({.Url = url, .ConnectTimeout = 1h}, {}, token); }};
    for (const auto& call : clients)
    {
        RawSocket silent;
        silent.ListenInSilence();
        CancellationSource source;
        auto outcome = std::async(std::launch::async, call, silent.Origin(), source.Token());
        // A connection waiting in the backlog shows that the call is under way. Cancelling sooner
        // might only test a token that was cancelled before the call began.
        ASSERT_TRUE(Eventually([&] { return silent.HasCaller(); }));
        source.Cancel();
        // The future rethrows here what the call threw on its own thread.
        EXPECT_THROW(outcome.get(), OperationCanceled);
    }
}

TEST(HttpServer, ABadClientCostsOnlyItsOwnConnection)
{
    const LogCapture log;
    // The body echoes the URL, which lets the pipelined answers below be told apart.
    const HttpServer server({.OnRequest = [](const HttpRequest& request) -> HttpResponse {
                                 if (request.Url == "/throw")
                                     throw std::runtime_error("broken handler");
                                 return {.Body = request.Url};
                             },
                             .MaxBodyBytes = 10});
    // Stays open with half a request line sent while the cases below run, so they also show that
    // one stalled client does not hold up the others.
    RawSocket stalled;
    stalled.ConnectAndSend(server.Port(), "GET /never-finis");

    // The body of 11 bytes is one over the limit of 10. The last case sends two requests at once:
    // the first answer ends after its two bytes "/1", and the second must follow directly on the
    // same connection.
    const std::pair<std::string, std::string> cases[] = {
        {"\x01\x02 nonsense\r\n\r\n", "HTTP/1.1 400"},
        {"POST / HTTP/1.1\r\nContent-Length: 11\r\n\r\n0123456789a", "HTTP/1.1 413"},
        {"GET / HTTP/1.1\r\nX: " + std::string(20000, 'x') + "\r\n\r\n", "HTTP/1.1 431"},
        {"GET /throw HTTP/1.1\r\n\r\n", "HTTP/1.1 500"},
        {"GET /1 HTTP/1.1\r\n\r\nGET /2 HTTP/1.1\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n/1HTTP/1.1 200"}};
    for (const auto& [sent, answer] : cases)
    {
        RawSocket client;
        client.ConnectAndSend(server.Port(), sent);
        // Reading to the end also covers the closing: after an error the server has to hang up by
        // itself, and after the pipelined pair because the second request asks for it.
        EXPECT_THAT(client.ReadToEnd(), StartsWith(answer));
    }
    EXPECT_EQ(log.Count("broken handler"), 1);
    // The port is still held by the first server, so a second one cannot bind it.
    EXPECT_THROW(HttpServer({.Port = server.Port()}), NetworkError);
}

TEST(HttpServer, DropsClientsThatStallOrDoNotRead)
{
    Journal events;
    // Serves both WebSocket servers below. Whether to flood is settled from the URL at the
    // upgrade, since the open handler is given only the socket. The flood is 64 messages of 1 MiB
    // each, and a close without an error is noted as "orderly".
    const auto onUpgrade = [&](const HttpRequest& request) -> UpgradeAnswer {
        return WebSocketHandlers{.OnOpen =
                                     [floods = request.Url == "/flood"](const std::shared_ptr<WebSocket>& socket) {
                                         for (int i = 0; floods && i < 64; ++i)
                                             socket->Send(std::string(1 << 20, 'x'));
                                     },
                                 .OnClosed = [&](const auto& error) { events.Add(error.value_or("orderly")); }};
    };
    const auto upgrade = [](const std::string& path) {
        return "GET " + path +
               " HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
               "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n";
    };

    const HttpServer impatient({.RequestTimeout = 20ms});
    RawSocket stalled;
    stalled.ConnectAndSend(impatient.Port(), "GET /never-finis");
    // The connection is closed without any answer, not even an error status.
    EXPECT_EQ(stalled.ReadToEnd(), "");

    const HttpServer watchful({.OnUpgrade = onUpgrade, .WebSockets = {.IdleTimeout = 40ms}});
    RawSocket mute;
    // 0x81 starts a final text frame and 0x85 announces a mask and five bytes of payload, of which
    // only two bytes in all follow. The literal is split because a hex escape takes in every hex
    // digit after it, and "ab" are hex digits.
    mute.ConnectAndSend(watchful.Port(), upgrade("/") + "\x81\x85"
                                                        "ab"); // Half a frame.
    EXPECT_THAT(events.Take(1), testing::ElementsAre(testing::HasSubstr("timeout")));

    // The close that follows cannot get through either, and waits no longer than this.
    const HttpServer talkative({.OnUpgrade = onUpgrade, .WebSockets = {.CloseTimeout = 20ms}});
    // Never reads after connecting, so the system's buffers fill up and the rest of the flood
    // piles up in the server.
    RawSocket deaf;
    deaf.ConnectAndSend(talkative.Port(), upgrade("/flood"));
    EXPECT_EQ(events.Take(1), Lines{"The peer does not read what it is sent."});
}

TEST(WebSocket, SendsAMessageAsOneFrameHoweverLong)
{
    // Pieces of a long message would each wait for their turn behind every other connection's work.
    const std::string message(100'000, 'x');
    const HttpServer server({.OnUpgrade = [&](const HttpRequest&) -> UpgradeAnswer {
        return WebSocketHandlers{.OnOpen = [&](const std::shared_ptr<WebSocket>& socket) { socket->Send(message); }};
    }});
    RawSocket client;
    client.ConnectAndSend(server.Port(),
                          "GET / HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
                          "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n");
    // An answer without a Content-Length ends at its blank line. Frame bytes that came in the same
    // read stay in the socket's buffer, and ReadSome hands them out first.
    const std::string answer = client.ReadAnswer();
    ASSERT_THAT(answer, testing::StartsWith("HTTP/1.1 101"));
    std::string frames;
    // The final bit and the text opcode, and a length of eight bytes.
    while (frames.size() < 10 + message.size() && !client.HasEnded())
        frames += client.ReadSome();
    ASSERT_GE(frames.size(), 10 + message.size());
    EXPECT_EQ(static_cast<unsigned char>(frames[0]), 0x81);
    // 127 says that the length follows in eight bytes, which is needed above 65,535. The top bit
    // is clear because a server does not mask its frames.
    EXPECT_EQ(static_cast<unsigned char>(frames[1]), 127);
    // The length comes with its highest byte first. For 100,000 the last three bytes are 0x01,
    // 0x86 and 0xa0, which add up as 1, then 390, then 100,000.
    std::uint64_t length = 0;
    for (int i = 2; i < 10; ++i)
        length = length << 8 | static_cast<unsigned char>(frames[i]);
    EXPECT_EQ(length, message.size());
}

// The open handler sends and then blocks its thread until the client reports the message. If the
// write had to wait for that thread to come free, the handler would run out its ten seconds and
// note false.
TEST(WebSocket, AMessageSentOnTheServersThreadLeavesWithoutWaitingForTheThreadsOtherWork)
{
    std::promise<void> heard;
    std::future<void> hasHeard = heard.get_future();
    std::atomic<bool> leftWhileBusy = false;
    HttpServer server({.OnUpgrade = [&](const HttpRequest&) -> UpgradeAnswer {
        return WebSocketHandlers{.OnOpen = [&](const std::shared_ptr<WebSocket>& socket) {
            socket->Send("now");
            // The thread stays busy until the client has the message, or gives up on it.
            leftWhileBusy = hasHeard.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        }};
    }});
    RawSocket client;
    client.ConnectAndSend(server.Port(),
                          "GET / HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
                          "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n");
    ASSERT_THAT(client.ReadAnswer(), testing::StartsWith("HTTP/1.1 101"));
    std::string frame;
    // Five bytes make the whole frame: two of header and three of "now".
    while (frame.size() < 5 && !client.HasEnded())
        frame += client.ReadSome();
    heard.set_value();
    EXPECT_EQ(frame.substr(2), "now");
    // Setting the promise wakes the handler but does not mean that it has stored its result, so
    // the server is stopped before the flag is read.
    server.Stop();
    EXPECT_TRUE(leftWhileBusy);
}

TEST(WebSocket, HoldsNoMoreForAPeerThanItsLimitEvenBeforeTheThreadHasSeenIt)
{
    // Stands at the far end of the proxy and counts the messages that get through to it.
    struct Counted final : WebSocket
    {
        void Send(std::string) override { ++Messages; }
        void Close() override {}
        void Abort() override {}
        int Messages = 0;
    };
    // Nobody runs this context until all the sends are done, which plays the part of a thread that
    // has not got round to them.
    const auto io = std::make_shared<boost::asio::io_context>();
    const auto channel = std::make_shared<Counted>();
    const auto unsent = std::make_shared<std::atomic<std::size_t>>(0);
    Detail::WebSocketProxy proxy(io, channel, unsent, 10'000);

    // Nothing has been written yet: the first message past the limit goes through only to have the channel give up.
    for (int i = 0; i < 100; ++i)
        proxy.Send(std::string(1'000, 'x'));
    // Ten messages make 10,000, which is at the limit but not past it, so the eleventh is still
    // taken. From 11,000 on, the other 89 are dropped without being counted.
    EXPECT_EQ(*unsent, 11'000);
    io->run();
    EXPECT_EQ(channel->Messages, 11);
}

TEST(WebSocket, DeliversEverythingBeforeAnOrderlyCloseAndReportsOtherEndings)
{
    Journal atServer;
    Journal atClient;
    // The journal is taken by reference and must outlive the connection that gets these handlers.
    const auto recorder = [](Journal& journal) {
        return WebSocketHandlers{.OnMessage = [&](const std::string& text) { journal.Add(text); },
                                 .OnClosed = [&](const auto& error) { journal.Add(error ? "lost" : "closed"); }};
    };
    // The close timeout of a minute, on both sides, keeps a slow run from turning an orderly close
    // into a lost connection.
    HttpServer server({.OnUpgrade = [&](const HttpRequest& request) -> UpgradeAnswer {
                           if (request.Url == "/private")
                               return HttpResponse{.Status = 401};
                           return recorder(atServer);
                       },
                       .WebSockets = {.MaxMessageBytes = 8, .CloseTimeout = 1min}});
    const WebSocketRequest request{.Url = server.Origin(), .Limits = {.CloseTimeout = 1min}};

    {
        // Leaving the block destroys the client right after its sends, so its destructor has to
        // see both messages out before it closes.
        WebSocketClient client(request, recorder(atClient));
        client.Send("one");
        client.Send("two");
    }
    EXPECT_EQ(atServer.Take(3), (Lines{"one", "two", "closed"}));
    // Taken without waiting: the client's own closing must have been reported by the time its
    // destructor returns.
    EXPECT_EQ(atClient.Take(), Lines{"closed"});

    EXPECT_THROW(WebSocketClient({.Url = server.Origin() + "/private"}, {}), NetworkError);

    WebSocketClient greedy(request, {});
    // 21 bytes against the server's limit of 8.
    greedy.Send("longer than the limit");
    EXPECT_EQ(atServer.Take(1), Lines{"lost"});

    WebSocketClient last(request, recorder(atClient));
    last.Send("here");
    // Waiting for the message makes sure that the server has this connection open before it is
    // stopped.
    EXPECT_EQ(atServer.Take(1), Lines{"here"});
    server.Stop();
    // Stop has to report the lost connection before it returns, whereas the client learns of it in
    // its own time and is waited for.
    EXPECT_EQ(atServer.Take(), Lines{"lost"});
    EXPECT_EQ(atClient.Take(1), Lines{"lost"});
}

} // namespace
} // namespace Brackenvow::Net
