/*
 * Runs one hub conversation over a WebSocket on the server's thread. `ServeHub` makes a session
 * that the returned handlers share: frames are split into records and charged to a budget, then
 * queued, and later slices work the queue off. The first record must be the handshake; those after
 * it are read as hub messages and passed to the `HubHandlers`. Closing from within the session
 * sets a flag that makes the next slice drop what is still queued.
 */
#include "net/server/HubEndpoint.h"

#include "base/JsonValue.h"
#include "base/Log.h"
#include "base/TextFormat.h"
#include "net/hub/RecordSplitter.h"

#include <deque>

namespace Brackenvow::Net
{

namespace
{

constexpr std::size_t MaxRecordBytes = 1 << 20;

class HubSession
{
public:
    // At least one record per slice, since with 0 `HandleSlice` would take nothing off a filled
    // backlog and report work left each time. A session given no budget makes its own from the
    // same limits.
    HubSession(HubHandlers handlers, const HubLimits& limits, std::shared_ptr<HubBudget> budget)
        : _handlers(std::move(handlers)), _recordsPerSlice(std::max<std::size_t>(limits.RecordsPerSlice, 1)),
          _budget(budget ? std::move(budget) : std::make_shared<HubBudget>(limits))
    {}

    void OnOpen(std::shared_ptr<WebSocket> socket) { _socket = std::move(socket); }

    /// Only queues the frame's records: `HandleSlice` works them off.
    void OnFrame(std::string_view frame)
    {
        for (std::string& record : _splitter.Feed(frame))
        {
            // The records left in this frame are dropped, and those already queued go unhandled
            // too, because the next slice finds `_isClosing` set and clears them.
            if (!_budget->Spend())
                return Close("The connection sent more messages than the hub takes.");
            _backlogBytes += record.size();
            _backlog.push_back(std::move(record));
        }
        // Set even when the frame completed no record. Frames that arrive before the backlog is
        // empty share one `OnBatchDone`.
        _isBatchOpen = true;
    }

    /// Whether records are left for another slice.
    bool HandleSlice()
    {
        // With the default of 16, a frame of 40 records takes three slices of 16, 16 and 8; the
        // first two return true, and the third calls `OnBatchDone` and returns false. `_isClosing`
        // is checked before each record, as handling one may close the connection.
        for (std::size_t handled = 0; handled < _recordsPerSlice && !_backlog.empty() && !_isClosing; ++handled)
        {
            // Moved out into a local because `Handle` and `Greet` only view the text, which has to
            // outlive its place in the queue.
            const std::string record = std::move(_backlog.front());
            _backlog.pop_front();
            _backlogBytes -= record.size();
            if (_isConnected)
                Handle(record);
            else
                Greet(record);
        }
        if (_isClosing)
        {
            _backlog.clear();
            _backlogBytes = 0;
        }
        if (!_backlog.empty())
            return true;

        // The flag is reset before the handler runs, so a batch is reported once even if the
        // handler throws.
        if (std::exchange(_isBatchOpen, false) && _isConnected && _handlers.OnBatchDone)
            Log::Guard([&] { _handlers.OnBatchDone(); });
        return false;
    }

    void OnHeartbeat()
    {
        if (_isConnected)
            _socket->Send(HubProtocol::Write({.Type = HubMessageType::Ping}));
        else
            Close(); // It has had a whole heartbeat for its handshake.
    }

    WebSocketActivity Activity() const
    {
        // Counts the unfinished record in the splitter as well as the whole ones that wait.
        // `_calls` leaves out pings and unreadable records, so a client that only pings shows no
        // new activity.
        return {.HeldBytes = _splitter.PendingBytes() + _backlogBytes, .Calls = _calls};
    }

    bool IsInUse() const { return _isConnected && _handlers.IsInUse && _handlers.IsInUse(); }

    void OnClosed(bool wasOrderly)
    {
        // A client that never finished its handshake had no `OnConnected`, so it gets no
        // `OnDisconnected` either.
        if (_isConnected && _handlers.OnDisconnected)
            _handlers.OnDisconnected(wasOrderly);
    }

private:
    void Close()
    {
        _isClosing = true;
        _socket->Close();
    }

    /// Tells the client why, as a hub does, and then closes. A client that reconnects starts afresh.
    void Close(std::string error)
    {
        // Keeps a second reason from being sent when more frames arrive after the first close.
        if (_isClosing)
            return;
        // Before the handshake is done, the reason has to travel as a handshake response, since
        // the client does not yet expect hub messages.
        if (_isConnected)
            _socket->Send(
                HubProtocol::Write({.Type = HubMessageType::Close, .Error = std::move(error), .AllowReconnect = true}));
        else
            _socket->Send(HubProtocol::WriteHandshakeResponse(error));
        Close();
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

        // The response goes out before `OnConnected` runs, so whatever that handler sends comes
        // after it.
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
            // An unreadable record has already been paid for from the budget, but it does not
            // count as a call.
            if (_handlers.OnMalformed)
                Log::Guard([&] { _handlers.OnMalformed(error.what()); });
            return;
        }

        if (message.Type != HubMessageType::Ping)
            ++_calls;
        if (message.Type == HubMessageType::Close)
            Close();
        else if (message.Type == HubMessageType::Invocation)
            Invoke(message);
    }

    void Invoke(const HubMessage& invocation)
    {
        // The completion carries the caller's id and is sent only if there is one. Without an
        // `OnInvocation` handler the call still completes, with no error; if the handler throws,
        // the client gets a fixed text and not the exception's own.
        HubMessage completion{.Type = HubMessageType::Completion, .InvocationId = invocation.InvocationId};
        if (_handlers.OnInvocation &&
            !Log::Guard([&] { _handlers.OnInvocation(invocation.Target, invocation.Arguments); }))
            completion.Error = "The hub could not handle the call.";
        if (completion.InvocationId)
            _socket->Send(HubProtocol::Write(completion));
    }

    const HubHandlers _handlers;
    const std::size_t _recordsPerSlice;
    const std::shared_ptr<HubBudget> _budget;
    std::shared_ptr<WebSocket> _socket;
    RecordSplitter _splitter{MaxRecordBytes};
    std::deque<std::string> _backlog;
    std::size_t _backlogBytes = 0;
    std::uint64_t _calls = 0;
    bool _isBatchOpen = false;
    bool _isConnected = false;
    bool _isClosing = false;
};

} // namespace

HubBudget::HubBudget(const HubLimits& limits)
    : _clock(*limits.TimeSource), _rate(limits.MessagesPerSecond), _burst(limits.MessageBurst),
      _left(limits.MessageBurst), _counted(_clock.Elapsed())
{}

bool HubBudget::Spend()
{
    // `Left` measures from `_counted`, so it must be read before `_counted` moves on, or the time
    // since the last call would add nothing. At 50 a second, a budget with 10 left holds 15 after
    // 0.1 seconds, and 14 once this message is paid for. A refused call keeps the fraction it has
    // gathered.
    _left = Left();
    _counted = _clock.Elapsed();
    if (_left < 1)
        return false;
    _left -= 1;
    return true;
}

bool HubBudget::IsFull() const
{
    // `Left` never exceeds `_burst`, so this holds only at the cap: with the defaults, an emptied
    // budget is full again after 4 seconds.
    return Left() >= _burst;
}

double HubBudget::Left() const
{
    return std::min(_burst, _left + TotalSeconds(_clock.Elapsed() - _counted) * _rate);
}

void HubPeer::Send(std::string method, HubArguments arguments)
{
    _socket->Send(HubProtocol::Write({.Target = std::move(method), .Arguments = std::move(arguments)}));
}

void HubPeer::Close(std::optional<std::string> error, bool allowReconnect)
{
    // The message goes first, so that the client learns the reason before the socket closes.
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

WebSocketHandlers ServeHub(HubHandlers handlers, const HubLimits& limits, std::shared_ptr<HubBudget> budget)
{
    // Each handler holds a share of the session, which therefore lives as long as any of them
    // does.
    const auto session = std::make_shared<HubSession>(std::move(handlers), limits, std::move(budget));
    return {.OnOpen = [session](std::shared_ptr<WebSocket> socket) { session->OnOpen(std::move(socket)); },
            .OnMessage = [session](const std::string& frame) { session->OnFrame(frame); },
            .OnBacklog = [session] { return session->HandleSlice(); },
            .OnClosed = [session](const std::optional<std::string>& error) { session->OnClosed(!error); },
            .Activity = [session] { return session->Activity(); },
            .IsInUse = [session] { return session->IsInUse(); },
            .OnHeartbeat = [session] { session->OnHeartbeat(); }};
}

} // namespace Brackenvow::Net
