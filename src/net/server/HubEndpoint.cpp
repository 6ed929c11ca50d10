#include "net/server/HubEndpoint.h"

#include "base/JsonValue.h"
#include "base/Log.h"
#include "base/TextFormat.h"
#include "net/hub/RecordSplitter.h"

namespace Brackenvow::Net
{

namespace
{

constexpr std::size_t MaxRecordBytes = 1 << 20;

class HubSession
{
public:
    explicit HubSession(HubHandlers handlers) : _handlers(std::move(handlers)) {}

    void OnOpen(std::shared_ptr<WebSocket> socket) { _socket = std::move(socket); }

    void OnFrame(std::string_view frame)
    {
        for (const std::string& record : _splitter.Feed(frame))
        {
            if (_isClosing)
                return;
            if (_isConnected)
                Handle(record);
            else
                Greet(record);
        }
    }

    void OnHeartbeat()
    {
        if (_isConnected)
            _socket->Send(HubProtocol::Write({.Type = HubMessageType::Ping}));
        else
            Close(); // It has had a whole heartbeat for its handshake.
    }

    void OnClosed(bool wasOrderly)
    {
        if (_isConnected && _handlers.OnDisconnected)
            _handlers.OnDisconnected(wasOrderly);
    }

private:
    void Close()
    {
        _isClosing = true;
        _socket->Close();
    }

    void Greet(std::string_view record)
    {
        try
        {
            HubProtocol::ReadHandshakeRequest(record);
        }
        catch (const std::runtime_error& error)
        {
            _socket->Send(HubProtocol::WriteHandshakeResponse(error.what()));
            return Close();
        }

        _socket->Send(HubProtocol::WriteHandshakeResponse());
        _isConnected = true;
        if (_handlers.OnConnected)
            _handlers.OnConnected(std::make_shared<HubPeer>(_socket));
    }

    void Handle(std::string_view record)
    {
        HubMessage message;
        try
        {
            message = HubProtocol::Read(record);
        }
        catch (const std::runtime_error& error)
        {
            if (_handlers.OnMalformed)
                Log::Guard([&] { _handlers.OnMalformed(error.what()); });
            return;
        }

        if (message.Type == HubMessageType::Close)
            Close();
        else if (message.Type == HubMessageType::Invocation)
            Invoke(message);
    }

    void Invoke(const HubMessage& invocation)
    {
        HubMessage completion{.Type = HubMessageType::Completion, .InvocationId = invocation.InvocationId};
        if (_handlers.OnInvocation &&
            !Log::Guard([&] { _handlers.OnInvocation(invocation.Target, invocation.Arguments); }))
            completion.Error = "The hub could not handle the call.";
        if (completion.InvocationId)
            _socket->Send(HubProtocol::Write(completion));
    }

    const HubHandlers _handlers;
    std::shared_ptr<WebSocket> _socket;
    RecordSplitter _splitter{MaxRecordBytes};
    bool _isConnected = false;
    bool _isClosing = false;
};

} // namespace

void HubPeer::Send(std::string method, HubArguments arguments)
{
    _socket->Send(HubProtocol::Write({.Target = std::move(method), .Arguments = std::move(arguments)}));
}

void HubPeer::Close(std::optional<std::string> error, bool allowReconnect)
{
    _socket->Send(HubProtocol::Write(
        {.Type = HubMessageType::Close, .Error = std::move(error), .AllowReconnect = allowReconnect}));
    _socket->Close();
}

HttpResponse AnswerHubNegotiation()
{
    const JsonValue transport =
        JsonValue::Object({{"transport", "WebSockets"}, {"transferFormats", JsonValue::Array({"Text"})}});
    const JsonValue answer = JsonValue::Object({{"negotiateVersion", 1},
                                                {"connectionId", NewGuid()},
                                                {"connectionToken", NewGuid()},
                                                {"availableTransports", JsonValue::Array({transport})}});
    return {.Headers = {{"Content-Type", "application/json"}}, .Body = answer.Dump()};
}

WebSocketHandlers ServeHub(HubHandlers handlers)
{
    const auto session = std::make_shared<HubSession>(std::move(handlers));
    return {.OnOpen = [session](std::shared_ptr<WebSocket> socket) { session->OnOpen(std::move(socket)); },
            .OnMessage = [session](const std::string& frame) { session->OnFrame(frame); },
            .OnClosed = [session](const std::optional<std::string>& error) { session->OnClosed(!error); },
            .OnHeartbeat = [session] { session->OnHeartbeat(); }};
}

} // namespace Brackenvow::Net
