// Our client agreeing with our server proves little, so these talk to independent programs.

#include "common/Paths.h"
#include "net/HttpClient.h"
#include "net/WebSocketClient.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace Brackenvow::Net
{
namespace
{

using namespace Testing;

// Runs a script under Node and reads what it prints. Destroying it waits for the script to exit,
// so whatever keeps the script running has to go first.
class NodeScript
{
public:
    // The command goes through a shell in single quotes, so neither the path nor the argument may
    // contain one.
    NodeScript(const std::string& name, const std::string& argument)
        : _output(
              popen(
                  ("node '" + (SourceDirectory() / "tests/net/peers" / name).string() + "' '" + argument + "'").c_str(),
                  "r"),
              pclose)
    {}

    // Blocks until the script has printed a line or ended, and an end without output gives an
    // empty string. The character is an int to keep EOF apart from the byte 0xff.
    std::string ReadLine()
    {
        std::string line;
        for (int c; (c = std::fgetc(_output.get())) != EOF && c != '\n';)
            line += static_cast<char>(c);
        return line;
    }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> _output;
};

TEST(Peers, TheProtocolsOwnClientUnderstandsOurHub)
{
    std::shared_ptr<HubPeer> peer;
    const HubHandlers hub{.OnConnected = [&](std::shared_ptr<HubPeer> client) { peer = std::move(client); },
                          .OnInvocation =
                              [&](const std::string& method, const HubArguments& arguments) {
                                  // The script ends the exchange by calling "bye", and any other
                                  // method is sent back with its arguments.
                                  if (method == "bye")
                                      return peer->Close("goodbye");
                                  EXPECT_EQ(arguments, (HubArguments{Bytes{0, 1, 255}, std::nullopt}));
                                  peer->Send(method, arguments);
                              }};
    const HttpServer server({.OnRequest = [](const HttpRequest&) { return AnswerHubNegotiation(); },
                             .OnUpgrade = [&](const HttpRequest&) { return ServeHub(hub); }});

    NodeScript client("hub-client.js", server.Origin() + "/s/c");
    // Bytes 0, 1 and 255 are "AAH/" in base64, and the missing argument stays null both ways.
    EXPECT_EQ(client.ReadLine(), R"(["AAH/",null])");
    EXPECT_THAT(client.ReadLine(), testing::EndsWith("goodbye"));
}

TEST(Peers, TlsNeedsATrustedCertificateForTheRightName)
{
    const TemporaryDirectory folder;
    NodeScript server("secure-echo.js", folder.Path());
    // The port is printed by the script, so reading it also waits for the server to come up.
    const std::string port = server.ReadLine();
    const auto refusal = [](const char* text) {
        return testing::ThrowsMessage<NetworkError>(testing::HasSubstr(text));
    };

    EXPECT_THAT([&] { HttpClient().Send({.Url = "https://localhost:" + port}); }, refusal("certificate"));
    EXPECT_THAT([&] { WebSocketClient({.Url = "wss://localhost:" + port}, {}); }, refusal("certificate"));
    setenv("SSL_CERT_FILE", (folder.Path() / "cert.pem").c_str(), 1);
    EXPECT_THAT([&] { WebSocketClient({.Url = "wss://127.0.0.1:" + port}, {}); }, refusal("certificate"));

    Journal heard;
    WebSocketClient client({.Url = "wss://localhost:" + port},
                           {.OnMessage = [&](const std::string& text) { heard.Add(text); }});
    // The connection is already made, and later tests in this process must not inherit the
    // setting.
    unsetenv("SSL_CERT_FILE");
    client.Send("hello");
    EXPECT_EQ(heard.Take(1), Lines{"hello"});
}

} // namespace
} // namespace Brackenvow::Net
