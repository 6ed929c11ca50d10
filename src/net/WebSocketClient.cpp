/*
 * Opens a WebSocket while the caller waits, then leaves it to a thread of its own. `Dialer` looks
 * up the host, connects, does the TLS handshake if the scheme asks for it, and upgrades, running
 * the `io_context` itself between steps. The finished stream goes to a channel, and only then does
 * the network thread take over the same context, so no two threads ever run it at once.
 */
#include "net/WebSocketClient.h"

#include "net/Url.h"
#include "net/detail/WebSocketChannel.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace Brackenvow::Net
{

namespace
{

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using PlainChannel = Detail::WebSocketChannel<tcp::socket>;
using SecureChannel = Detail::WebSocketChannel<asio::ssl::stream<tcp::socket>>;

/// Takes the steps that open a connection one after another on the calling thread, under one deadline and one token.
class Dialer
{
public:
    Dialer(std::shared_ptr<asio::io_context> io, const WebSocketRequest& request, const CancellationToken& token)
        : _io(std::move(io)), _request(request), _token(token)
    {}

    std::shared_ptr<WebSocket> Open(WebSocketHandlers handlers)
    {
        if (!_url.IsSecure())
            return Upgrade<PlainChannel>(PlainChannel::Stream(Connect()), std::move(handlers));

        asio::ssl::context tls(asio::ssl::context::tls_client);
        tls.set_default_verify_paths();
        tls.set_verify_mode(asio::ssl::verify_peer);
        SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);

        SecureChannel::Stream stream(Connect(), tls);
        stream.next_layer().set_verify_callback(asio::ssl::host_name_verification(_url.Host));
        // The server name extension carries host names, not addresses. It is part of the client's
        // first handshake message, so it must be set before the handshake starts.
        if (!HostAddress())
            SSL_set_tlsext_host_name(stream.next_layer().native_handle(), _url.Host.c_str());
        stream.next_layer().async_handshake(asio::ssl::stream_base::client, Step());
        Await();
        return Upgrade<SecureChannel>(std::move(stream), std::move(handlers));
    }

private:
    using StepHandler = std::function<void(beast::error_code)>;

    // Clears the last result, so one step must be awaited before the next is begun. The handler
    // holds `this`, yet a step that is given up cannot call it later: `Await` throws, and nobody
    // runs the context after that.
    StepHandler Step()
    {
        _result.reset();
        return [this](beast::error_code error) { _result = error; };
    }

    void Await()
    {
        // Each pass runs at most one handler, and a step may take several. A cancellation posts an
        // empty one, which ends the wait so that the token is looked at again.
        while (!_result)
        {
            _token.ThrowIfCancellationRequested();
            // Zero means that the deadline has passed, because `_keepRunning` rules out a context
            // without work.
            if (_io->run_one_until(_deadline) == 0)
                _result = asio::error::timed_out;
        }
        if (_result->failed())
            throw NetworkError("Could not open a WebSocket to " + _url.Authority() + ": " + _result->message());
    }

    std::optional<asio::ip::address> HostAddress() const
    {
        beast::error_code isAName;
        const auto address = asio::ip::make_address(_url.Host, isAName);
        return isAName ? std::nullopt : std::optional(address);
    }

    std::vector<tcp::endpoint> Resolve()
    {
        if (const auto address = HostAddress())
            return {tcp::endpoint(*address, static_cast<asio::ip::port_type>(_url.Port))};

        // The system's look-up cannot be interrupted. It gets a thread that owns all it touches and can be left behind.
        const auto found = std::make_shared<std::vector<tcp::endpoint>>();
        std::thread([io = _io, url = _url, found, done = Step()] {
            beast::error_code error;
            for (const auto& entry : tcp::resolver(*io).resolve(url.Host, std::to_string(url.Port), error))
                found->push_back(entry.endpoint());
            // Posted rather than called, so that `_result` is touched on the dialing thread alone
            // and `found` is complete before it is read there.
            asio::post(*io, [done, error] { done(error); });
        }).detach();
        Await();
        return *found;
    }

    tcp::socket Connect()
    {
        const std::vector<tcp::endpoint> endpoints = Resolve();
        tcp::socket socket(*_io);
        // Tries the endpoints in turn until one accepts. They share the one deadline, so a silent
        // first address can use up the time of the rest.
        asio::async_connect(socket, endpoints,
                            [done = Step()](beast::error_code error, const tcp::endpoint&) { done(error); });
        Await();

        beast::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        return socket;
    }

    template <class Channel>
    std::shared_ptr<WebSocket> Upgrade(Channel::Stream stream, WebSocketHandlers handlers)
    {
        stream.set_option(beast::websocket::stream_base::decorator(
            [headers = _request.Headers](beast::websocket::request_type& upgrade) {
                // Set first, so that a "User-Agent" among the caller's headers replaces it.
                upgrade.set(beast::http::field::user_agent, "Brackenvow");
                for (const auto& [name, value] : headers)
                    upgrade.set(name, value);
            }));
        stream.async_handshake(_url.Authority(), _url.Target(), Step());
        Await();
        // This merely posts the channel's start. `OnOpen` therefore runs on the network thread,
        // not here.
        return Channel::Open(_io, std::move(stream), _request.Limits, std::move(handlers));
    }

    const std::shared_ptr<asio::io_context> _io;
    const WebSocketRequest& _request;
    const CancellationToken& _token;
    // Members are initialised in the order of their declaration: this needs `_request`, and
    // `_wake` needs `_io` and `_token`. The two references must outlive the dialer.
    const Url _url = Url::Parse(_request.Url);
    const std::chrono::steady_clock::time_point _deadline = std::chrono::steady_clock::now() + _request.ConnectTimeout;
    // During the look-up the context has no work of its own. Without this guard it would stop, and
    // `Await` would take that for a time-out.
    const asio::executor_work_guard<asio::io_context::executor_type> _keepRunning{_io->get_executor()};
    const Subscription _wake = _token.OnCancel([this] { asio::post(*_io, [] {}); });
    std::optional<beast::error_code> _result;
};

} // namespace

WebSocketClient::WebSocketClient(const WebSocketRequest& request, WebSocketHandlers handlers,
                                 const CancellationToken& token)
{
    const auto io = std::make_shared<asio::io_context>();
    // A failed dial throws here, before there is a thread to join. The dialer and its work guard
    // are gone by the end of the statement, and from then on the channel's pending work keeps
    // `run` going.
    _socket = Dialer(io, request, token).Open(std::move(handlers));
    _thread = std::thread([io] { Log::Guard([&] { io->run(); }); });
}

WebSocketClient::~WebSocketClient()
{
    // Once the close is done or cut short, the channel has no work left, `run` returns and the
    // join ends. In a handler, the thread would be joining itself.
    _socket->Close();
    _thread.join();
}

} // namespace Brackenvow::Net
