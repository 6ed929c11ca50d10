#include "net/server/HttpServer.h"

#include "net/Url.h"
#include "net/detail/WebSocketChannel.h"

#include <boost/beast/http.hpp>

#include <map>
#include <thread>

namespace Brackenvow::Net
{

namespace
{

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using Channel = Detail::WebSocketChannel<tcp::socket>;

/// What the connections of one server share. Only the server's thread touches it.
struct Site
{
    const HttpServerOptions Options;
    const std::shared_ptr<asio::io_context> Io = std::make_shared<asio::io_context>();
    /// How to cut each connection that is open.
    std::map<std::uint64_t, std::function<void()>> Connections;
    std::uint64_t NextId = 0;
    bool IsStopping = false;
};

HttpRequest ToRequest(const http::request<http::string_body>& message)
{
    HttpRequest request{.Method = message.method_string(), .Url = message.target(), .Body = message.body()};
    for (const auto& field : message)
        request.Headers.Set(field.name_string(), field.value());
    return request;
}

http::response<http::string_body> ToMessage(HttpResponse response)
{
    http::response<http::string_body> message;
    message.result(static_cast<unsigned>(response.Status));
    message.reason(response.Reason);
    for (const auto& [name, value] : response.Headers)
        message.set(name, value);
    message.body() = std::move(response.Body);
    message.prepare_payload();
    return message;
}

/// One client for as long as it speaks HTTP. Its pending operations own it.
class HttpConnection : public std::enable_shared_from_this<HttpConnection>
{
public:
    HttpConnection(Site& site, tcp::socket socket) : _site(site), _stream(std::move(socket))
    {
        _site.Connections[_id] = [this] { Cut(); };
    }

    ~HttpConnection() { _site.Connections.erase(_id); }

    void Read()
    {
        _parser.emplace();
        _parser->body_limit(_site.Options.MaxBodyBytes);
        StartDeadline();
        http::async_read(Socket(), _buffer, *_parser, Then(&HttpConnection::OnRead));
    }

private:
    tcp::socket& Socket() { return _stream.next_layer(); }

    Detail::IoHandler Then(void (HttpConnection::*next)(beast::error_code))
    {
        return [self = shared_from_this(), next](beast::error_code error, std::size_t) { (*self.*next)(error); };
    }

    void StartDeadline()
    {
        _deadline.expires_after(_site.Options.RequestTimeout);
        _deadline.async_wait([weak = weak_from_this()](beast::error_code error) {
            if (const auto self = weak.lock(); self && !error)
                self->Cut();
        });
    }

    void Cut()
    {
        beast::error_code ignored;
        Socket().close(ignored);
    }

    void OnRead(beast::error_code error)
    {
        if (error == http::error::end_of_stream || !Socket().is_open())
            return;
        if (error)
        {
            const int status = error == http::error::body_limit ? 413 : error == http::error::header_limit ? 431 : 400;
            return Write({.Status = status}, /*keepAlive=*/false);
        }

        if (!Log::Guard([this] { Dispatch(); }))
            Write({.Status = 500}, /*keepAlive=*/false);
    }

    void Dispatch()
    {
        const HttpServerOptions& options = _site.Options;
        const auto& message = _parser->get();
        const HttpRequest request = ToRequest(message);
        if (!options.OnUpgrade || !beast::websocket::is_upgrade(message))
            return Write(options.OnRequest ? options.OnRequest(request) : HttpResponse{.Status = 404},
                         message.keep_alive());

        UpgradeAnswer answer = options.OnUpgrade(request);
        if (auto* refusal = std::get_if<HttpResponse>(&answer))
            return Write(std::move(*refusal), /*keepAlive=*/false);

        _stream.async_accept(message, [self = shared_from_this(), handlers = std::get<WebSocketHandlers>(std::move(
                                                                      answer))](beast::error_code error) mutable {
            if (!error && !self->_site.IsStopping)
                self->BecomeWebSocket(std::move(handlers));
        });
    }

    void BecomeWebSocket(WebSocketHandlers handlers)
    {
        _deadline.cancel();
        const std::uint64_t id = _site.NextId++;
        handlers.OnClosed = [&site = _site, id,
                             onClosed = std::move(handlers.OnClosed)](std::optional<std::string> error) {
            site.Connections.erase(id);
            if (onClosed)
                onClosed(std::move(error));
        };
        const auto socket = Channel::Open(_site.Io, std::move(_stream), _site.Options.WebSockets, std::move(handlers));
        _site.Connections.erase(_id);
        _site.Connections[id] = [socket] { socket->Abort(); };
    }

    void Write(HttpResponse response, bool keepAlive)
    {
        _response = ToMessage(std::move(response));
        _response.keep_alive(keepAlive);
        if (_parser->get().method() == http::verb::head)
            _response.body().clear();
        StartDeadline();
        http::async_write(Socket(), _response, Then(&HttpConnection::OnWritten));
    }

    void OnWritten(beast::error_code error)
    {
        if (error)
            return;
        if (_response.keep_alive())
            return Read();

        Socket().shutdown(tcp::socket::shutdown_send, error);
        Drain(error);
    }

    /// Closing with input unread would reset the connection, and the client might never see its answer.
    void Drain(beast::error_code error)
    {
        if (error)
            return;
        _buffer.clear();
        Socket().async_read_some(_buffer.prepare(16 << 10), Then(&HttpConnection::Drain));
    }

    Site& _site;
    const std::uint64_t _id = _site.NextId++;
    Channel::Stream _stream;
    asio::steady_timer _deadline{*_site.Io};
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
};

} // namespace

class HttpServer::Listener
{
public:
    explicit Listener(HttpServerOptions options) : _site{.Options = std::move(options)}
    {
        Accept();
        _thread = std::thread([this] {
            // A failure in one connection's step has unwound that connection alone, so the rest go on.
            while (!Log::Guard([this] { _site.Io->run(); }))
                continue;
        });
    }

    const tcp::endpoint& Endpoint() const { return _endpoint; }

    void Post(std::function<void()> work)
    {
        if (_site.Io->stopped())
            return;
        asio::post(*_site.Io, [this, call = std::move(work)] {
            if (!_site.IsStopping)
                Log::Guard(call);
        });
    }

    void Stop()
    {
        if (!_thread.joinable())
            return;
        Post([this] {
            _site.IsStopping = true;
            _acceptor.close();
            _pause.cancel();
            for (const auto& [id, cut] : _site.Connections)
                cut();
        });
        _thread.join();
    }

private:
    void Accept()
    {
        _acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (_site.IsStopping)
                return;
            if (error)
                return AcceptLater();

            Accept();
            socket.set_option(tcp::no_delay(true), error);
            if (_site.Connections.size() < _site.Options.MaxConnections)
                std::make_shared<HttpConnection>(_site, std::move(socket))->Read();
        });
    }

    /// Out of descriptors, most likely; trying again at once would spin.
    void AcceptLater()
    {
        _pause.expires_after(std::chrono::milliseconds(100));
        _pause.async_wait([this](beast::error_code) { Accept(); });
    }

    Site _site;
    tcp::acceptor _acceptor{
        *_site.Io,
        {asio::ip::make_address(_site.Options.Address), static_cast<asio::ip::port_type>(_site.Options.Port)}};
    const tcp::endpoint _endpoint = _acceptor.local_endpoint();
    asio::steady_timer _pause{*_site.Io};
    std::thread _thread;
};

HttpServer::HttpServer(HttpServerOptions options)
{
    const std::string failure =
        "Could not listen on " + options.Address + " port " + std::to_string(options.Port) + ": ";
    if (!std::in_range<asio::ip::port_type>(options.Port))
        throw NetworkError(failure + "No such port");

    try
    {
        _listener = std::make_unique<Listener>(std::move(options));
    }
    catch (const boost::system::system_error& error)
    {
        throw NetworkError(failure + error.code().message());
    }
}

HttpServer::~HttpServer()
{
    Stop();
}

int HttpServer::Port() const
{
    return _listener->Endpoint().port();
}

std::string HttpServer::Origin() const
{
    return Url{.Scheme = "http", .Host = _listener->Endpoint().address().to_string(), .Port = Port()}.ToString();
}

void HttpServer::Post(std::function<void()> work)
{
    _listener->Post(std::move(work));
}

void HttpServer::Stop()
{
    _listener->Stop();
}

} // namespace Brackenvow::Net
