#include "net/server/HttpServer.h"

#include "base/JsonValue.h"
#include "net/Url.h"
#include "net/detail/WebSocketChannel.h"
#include "net/server/ConnectionTable.h"
#include "net/server/DeadlineWatch.h"

#include <boost/beast/http.hpp>
#include <malloc.h>
#include <sys/resource.h>

#include <sstream>
#include <thread>
#include <unordered_map>

namespace Brackenvow::Net
{

namespace
{

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using Channel = Detail::WebSocketChannel<tcp::socket>;
using Lull = ConnectionTable::Lull;
/// A request's body as text that grows a piece at a time as it comes: room for all that it declares, and zeroed, as
/// Beast's own string body makes, would cost a guest nothing to ask for.
struct RequestBody
{
    using value_type = std::string;

    static std::uint64_t size(const value_type& body) { return body.size(); }

    class reader
    {
    public:
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>&, value_type& body) : _body(body)
        {}

        void init(const boost::optional<std::uint64_t>&, beast::error_code& error) { error = {}; }

        template <class Buffers>
        std::size_t put(const Buffers& buffers, beast::error_code& error)
        {
            error = {};
            const std::size_t before = _body.size();
            for (const auto buffer : beast::buffers_range_ref(buffers))
                _body.append(static_cast<const char*>(buffer.data()), buffer.size());
            return _body.size() - before;
        }

        void finish(beast::error_code& error) { error = {}; }

    private:
        value_type& _body;
    };
};

/// An answer's body is a view of text that the connection keeps alive, its own or shared.
using AnswerMessage = http::response<http::span_body<const char>>;

/// The room of a connection's input buffer: enough for the head of a request, and for its body a piece at a time. Reads
/// take no more than the room that it has, so one of a few hundred bytes would read a large body in thousands of small
/// passes.
constexpr std::size_t InputBytes = 16 << 10;
/// Pieces of memory this large go back to the system when they are freed, so that what one peer's large message took is
/// not kept for the rest of the process's life.
constexpr int ReturnedAllocationBytes = 256 << 10;
/// Descriptors kept back from connections, for the process's own files and for answering newcomers that find it full.
constexpr rlim_t ReservedDescriptors = 128;
/// Connections taken from the acceptor's queue in one pass, at most, so that the others have their turn too.
constexpr std::size_t MaxAcceptsAtOnce = 256;
/// Newcomers that are being told that it is full, at most; any more are let go without a word.
constexpr std::size_t MaxRefusals = 64;
/// How long a refused newcomer may take to read its answer.
constexpr auto RefusalLinger = std::chrono::seconds(1);
/// What the system may hold of a connection's answers until its client reads them. Left to grow, thousands of clients
/// that read nothing would have it hold gigabytes for them, and slow every other connection of the machine.
constexpr int SendBufferBytes = 64 << 10;

/// Raises the limit on open files as far as the process may, and says how many connections it leaves room for.
std::size_t RoomForConnections(std::size_t wanted)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return wanted;
    if (limit.rlim_cur < limit.rlim_max)
    {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    if (limit.rlim_cur == RLIM_INFINITY)
        return wanted;

    const rlim_t room =
        limit.rlim_cur > 2 * ReservedDescriptors ? limit.rlim_cur - ReservedDescriptors : limit.rlim_cur / 2;
    if (room >= wanted)
        return wanted;
    Log::Warning("The server takes at most " + std::to_string(room) + " connections, for the process may open only " +
                 std::to_string(limit.rlim_cur) + " files.");
    return static_cast<std::size_t>(room);
}

/// What the connections of one server share. Only the server's thread touches it but for `Time`.
struct Site
{
    Site(HttpServerOptions options, std::function<void(TimeSpan)> arm)
        : Options(std::move(options)), Time(*Options.TimeSource),
          Connections({.Total = RoomForConnections(Options.MaxConnections),
                       .PerAddress = Options.MaxConnectionsPerAddress,
                       .HeldBytes = Options.MaxHeldBytes},
                      std::move(arm))
    {}

    TimeSpan Now() const { return Time.Elapsed(); }
    TimeSpan After(std::chrono::milliseconds span) const { return Now() + std::chrono::duration_cast<TimeSpan>(span); }

    const HttpServerOptions Options;
    Clock& Time;
    const std::shared_ptr<asio::io_context> Io = std::make_shared<asio::io_context>();
    ConnectionTable Connections;
    /// How to cut each newcomer that is being refused.
    std::unordered_map<std::uint64_t, std::function<void()>> Refusals;
    std::uint64_t NextRefusal = 0;
    bool IsStopping = false;
};

HttpRequest ToRequest(const http::request<RequestBody>& message)
{
    HttpRequest request{.Method = message.method_string(), .Url = message.target(), .Body = message.body()};
    for (const auto& field : message)
        request.Headers.Set(field.name_string(), field.value());
    return request;
}

template <class Body>
void SetHead(http::response<Body>& message, const HttpResponse& response)
{
    message.result(static_cast<unsigned>(response.Status));
    message.reason(response.Reason);
    for (const auto& [name, value] : response.Headers)
        message.set(name, value);
}

http::response<http::string_body> ToMessage(HttpResponse response)
{
    http::response<http::string_body> message;
    SetHead(message, response);
    message.body() = std::move(response.Body);
    message.prepare_payload();
    return message;
}

/// One client for as long as it speaks HTTP. Its pending operations own it.
class HttpConnection : public std::enable_shared_from_this<HttpConnection>
{
public:
    HttpConnection(Site& site, tcp::socket socket, std::optional<std::string> address)
        : _site(site), _stream(std::move(socket)), _id(_site.Connections.Add(std::move(address), [this] { Cut(); }))
    {}

    ~HttpConnection()
    {
        if (!_isWebSocket)
            _site.Connections.Remove(_id);
    }

    /// The first request must be whole within the time-out that starts now.
    void Start()
    {
        _site.Connections.SetDeadline(_id, _site.After(_site.Options.RequestTimeout));
        Await(/*isFirst=*/true, _site.Now());
    }

private:
    tcp::socket& Socket() { return _stream.next_layer(); }

    Detail::IoHandler Then(void (HttpConnection::*next)(beast::error_code))
    {
        return [self = shared_from_this(), next](beast::error_code error, std::size_t) { (*self.*next)(error); };
    }

    void Cut()
    {
        beast::error_code ignored;
        Socket().close(ignored);
    }

    /// It may be displaced until its request is whole, and the first byte of that may be here already.
    void Await(bool isFirst, TimeSpan since)
    {
        _site.Connections.SetStanding(_id, {{.Kind = isFirst ? Lull::Unproven : Lull::Resting, .Since = since}});
        if (_buffer.size() > 0)
            return Receive(isFirst);
        Socket().async_wait(tcp::socket::wait_read, [self = shared_from_this(), isFirst](beast::error_code error) {
            if (!error)
                self->Receive(isFirst);
        });
    }

    void Receive(bool isFirst)
    {
        if (!isFirst)
            _site.Connections.SetDeadline(_id, _site.After(_site.Options.RequestTimeout));
        _parser.emplace();
        _parser->body_limit(_site.Options.MaxBodyBytes);
        _buffer.reserve(InputBytes);
        ReadSome();
    }

    /// A piece at a time, so that the table knows what the request holds so far.
    void ReadSome() { http::async_read_some(Socket(), _buffer, *_parser, Then(&HttpConnection::OnReadSome)); }

    void OnReadSome(beast::error_code error)
    {
        if (error || _parser->is_done())
            return OnRead(error);
        _site.Connections.Hold(_id, _buffer.size() + _parser->get().body().capacity());
        ReadSome();
    }

    void OnRead(beast::error_code error)
    {
        if (error == http::error::end_of_stream || !Socket().is_open())
            return;
        _site.Connections.SetStanding(_id, std::nullopt);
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
        // A refused client may ask again on the same connection, and need not take another's place to do so.
        if (auto* refusal = std::get_if<HttpResponse>(&answer))
            return Write(std::move(*refusal), message.keep_alive());

        _site.Connections.SetDeadline(_id, _site.After(options.AnswerTimeout));
        _stream.async_accept(message, [self = shared_from_this(), handlers = std::get<WebSocketHandlers>(std::move(
                                                                      answer))](beast::error_code error) mutable {
            if (!error && !self->_site.IsStopping)
                self->BecomeWebSocket(std::move(handlers));
        });
    }

    /// The connection keeps its place in the table, which the WebSocket gives up when it closes. It may give way to a
    /// newcomer only if its handlers tell what its peer does and whether it is in use.
    void BecomeWebSocket(WebSocketHandlers handlers)
    {
        _isWebSocket = true;
        _site.Connections.SetDeadline(_id, std::nullopt);
        _site.Connections.Hold(_id, 0);
        const bool mayGiveWay = handlers.Activity && handlers.IsInUse;
        if (mayGiveWay)
        {
            _site.Connections.SetInUse(_id, handlers.IsInUse);
            _site.Connections.SetStanding(_id, {{.Kind = Lull::Quiet, .Since = _site.Now()}});
        }
        auto report = [&site = _site, id = _id, mayGiveWay, calls = std::uint64_t{0}, since = _site.Now(),
                       queued = std::size_t{0}, queuedSince = _site.Now()](std::size_t received, std::size_t unsent,
                                                                           const WebSocketActivity& activity) mutable {
            if (activity.Calls != calls)
            {
                calls = activity.Calls;
                since = site.Now();
            }
            // A queue has waited since it began, or since its peer last took some of it.
            if (unsent > 0 && (queued == 0 || unsent < queued))
                queuedSince = site.Now();
            queued = unsent;
            if (mayGiveWay)
                site.Connections.SetStanding(id, {{.Kind = Lull::Quiet, .Since = since}});
            site.Connections.Hold(id, received + activity.HeldBytes);
            site.Connections.Queue(id, unsent, queuedSince);
            return site.Connections.Has(id);
        };
        handlers.OnClosed = [&site = _site, id = _id,
                             onClosed = std::move(handlers.OnClosed)](std::optional<std::string> error) {
            site.Connections.Remove(id);
            if (onClosed)
                onClosed(std::move(error));
        };
        // A message that waits for room must have it within the time that a request has.
        auto askRoom = [&site = _site, id = _id](std::size_t more, std::function<void()> granted) {
            return site.Connections.Reserve(id, more, site.After(site.Options.RequestTimeout), std::move(granted));
        };
        const auto socket = Channel::Open(_site.Io, std::move(_stream), _site.Options.WebSockets, std::move(handlers),
                                          std::move(report), std::move(askRoom));
        // At once, so that what it holds is freed before the server reads on.
        _site.Connections.SetCut(_id, [socket] { socket->AbortHere(); });
    }

    void Write(HttpResponse response, bool keepAlive)
    {
        const bool isShared = response.SharedBody != nullptr;
        _body =
            isShared ? std::move(response.SharedBody) : std::make_shared<const std::string>(std::move(response.Body));
        _response = {};
        SetHead(_response, response);
        _response.body() = {_body->data(), _body->size()};
        _response.prepare_payload();
        _response.keep_alive(keepAlive);
        if (_parser->get().method() == http::verb::head)
            _response.body() = {};
        Release();

        _answeredAt = _site.Now();
        _site.Connections.SetDeadline(_id, _site.After(_site.Options.AnswerTimeout));
        _site.Connections.SetStanding(_id, {{.Kind = Lull::Stalled, .Since = _answeredAt}});
        _site.Connections.Pin(_id, isShared ? 0 : _body->size());
        _serializer.emplace(_response);
        WriteSome();
    }

    /// A piece at a time, so that the table knows how long ago the client last read some.
    void WriteSome() { http::async_write_some(Socket(), *_serializer, Then(&HttpConnection::OnWrittenSome)); }

    void OnWrittenSome(beast::error_code error)
    {
        if (error)
            return;
        if (!_serializer->is_done())
        {
            _site.Connections.SetStanding(_id, {{.Kind = Lull::Stalled, .Since = _site.Now()}});
            return WriteSome();
        }

        _site.Connections.Pin(_id, 0);
        _serializer.reset();
        _response.body() = {};
        _body.reset();
        OnWritten();
    }

    void OnWritten()
    {
        beast::error_code error;
        // Both count from the start of the answer, so that a client that is slow to read it spends its own time.
        if (_response.keep_alive())
        {
            _site.Connections.SetDeadline(
                _id, _answeredAt + std::chrono::duration_cast<TimeSpan>(_site.Options.KeepAliveTimeout));
            return Await(/*isFirst=*/false, _answeredAt);
        }

        // Done with, so a newcomer may take its place.
        _site.Connections.SetStanding(_id, {{.Kind = Lull::Closing, .Since = _answeredAt}});
        Socket().shutdown(tcp::socket::shutdown_send, error);
        Drain(error);
    }

    /// Gives back the room of a request that has been worked off, keeping what a client sent after it: a connection
    /// that waits for its next request holds none.
    void Release()
    {
        std::string().swap(_parser->get().body());
        _buffer.shrink_to_fit();
        _site.Connections.Hold(_id, _buffer.size());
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
    Channel::Stream _stream;
    const ConnectionTable::Id _id;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<RequestBody>> _parser;
    std::shared_ptr<const std::string> _body;
    AnswerMessage _response;
    std::optional<http::response_serializer<http::span_body<const char>>> _serializer;
    TimeSpan _answeredAt{};
    bool _isWebSocket = false;
};

/// A newcomer that finds the server full: it is told so, and let go once it has read the answer.
class Refusal : public std::enable_shared_from_this<Refusal>
{
public:
    Refusal(Site& site, tcp::socket socket) : _site(site), _socket(std::move(socket))
    {
        _site.Refusals[_id] = [this] { Cut(); };
    }

    ~Refusal() { _site.Refusals.erase(_id); }

    void Start()
    {
        static const std::string answer = [] {
            const std::string body =
                JsonValue::Object({{"Message", "The server is too busy to take another connection. Try again soon."}})
                    .Dump();
            auto message = ToMessage(
                {.Status = 503, .Headers = {{"Content-Type", "application/json"}, {"Retry-After", "5"}}, .Body = body});
            message.keep_alive(false);
            std::ostringstream text;
            text << message;
            return text.str();
        }();

        _timer.expires_after(RefusalLinger);
        _timer.async_wait([weak = weak_from_this()](beast::error_code error) {
            if (const auto self = weak.lock(); self && !error)
                self->Cut();
        });
        asio::async_write(_socket, asio::buffer(answer),
                          [self = shared_from_this()](beast::error_code error, std::size_t) {
                              self->_socket.shutdown(tcp::socket::shutdown_send, error);
                              self->Drain(error);
                          });
    }

private:
    void Drain(beast::error_code error)
    {
        if (error)
            return Cut();
        _socket.async_read_some(asio::buffer(_sink), [self = shared_from_this()](beast::error_code next, std::size_t) {
            self->Drain(next);
        });
    }

    void Cut()
    {
        beast::error_code ignored;
        _socket.close(ignored);
        _timer.cancel();
    }

    Site& _site;
    const std::uint64_t _id = _site.NextRefusal++;
    tcp::socket _socket;
    asio::steady_timer _timer{_socket.get_executor()};
    std::array<char, 4096> _sink{};
};

/// The key of a peer whose connections are bounded, or none.
std::optional<std::string> BoundedAddress(const tcp::socket& socket, const HttpServerOptions& options)
{
    beast::error_code error;
    asio::ip::address address = socket.remote_endpoint(error).address();
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    if (address.is_loopback() && !options.BoundLoopback)
        return std::nullopt;
    return address.to_string();
}

} // namespace

class HttpServer::Listener
{
public:
    explicit Listener(HttpServerOptions options)
        : _site(std::move(options), [this](TimeSpan deadline) { _watch.Set(deadline); })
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
            _site.Connections.CutAll();
            for (const auto& [id, cut] : std::unordered_map(_site.Refusals))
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

            Admit(std::move(socket));
            AcceptWaiting();
            Accept();
        });
    }

    /// Each wait for the acceptor costs a pass over every busy connection, so all that wait are taken at once: one at
    /// a time, a newcomer would queue behind every connection that a guest opens again while the server is busy.
    void AcceptWaiting()
    {
        beast::error_code error;
        _acceptor.non_blocking(true, error);
        for (std::size_t taken = 0; !error && taken < MaxAcceptsAtOnce; ++taken)
        {
            tcp::socket socket(*_site.Io);
            _acceptor.accept(socket, error);
            if (!error)
                Admit(std::move(socket));
        }
    }

    void Admit(tcp::socket socket)
    {
        beast::error_code error;
        socket.set_option(tcp::no_delay(true), error);
        socket.set_option(asio::socket_base::send_buffer_size(SendBufferBytes), error);
        std::optional<std::string> address = BoundedAddress(socket, _site.Options);
        if (_site.Connections.MakeRoom(address))
            return std::make_shared<HttpConnection>(_site, std::move(socket), std::move(address))->Start();
        if (_site.Refusals.size() < MaxRefusals)
            std::make_shared<Refusal>(_site, std::move(socket))->Start();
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
    DeadlineWatch _watch{_site.Time, [this] { Post([this] { _site.Connections.CutOverdue(_site.Now()); }); }};
    std::thread _thread;
};

void ReturnLargeFreedMemory()
{
#ifdef __GLIBC__
    // Otherwise the allocator raises this bound to the largest piece freed so far, and keeps such pieces.
    mallopt(M_MMAP_THRESHOLD, ReturnedAllocationBytes);
#endif
}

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
