#include "net/hub/HubLink.h"

#include "net/hub/Negotiation.h"

namespace Brackenvow::Net
{

HubLink::HubLink(const HubOptions& options, Clock& clock, const CancellationToken& token)
    : _clock(clock), _timeouts(options.Timeouts)
{
    CancellationSource attempt = CancellationSource::Linked({token});
    const BackgroundThread limit([&, deadline = clock.Elapsed() + _timeouts.Handshake](const CancellationToken& done) {
        if (clock.SleepUntil(deadline, done))
            attempt.Cancel();
    });

    try
    {
        Open(options, attempt.Token());
    }
    catch (const OperationCanceled&)
    {
        token.ThrowIfCancellationRequested();
        throw NetworkError("The hub did not complete the handshake in time.");
    }
    _watchdog.emplace([this](const CancellationToken& ending) { Watch(ending); });
}

void HubLink::Open(const HubOptions& options, const CancellationToken& token)
{
    WebSocketHandlers handlers{
        .OnMessage = [this](const std::string& frame) { OnFrame(frame); },
        .OnClosed =
            [this](const std::optional<std::string>& error) { Lose(error.value_or("The hub closed the WebSocket.")); }};
    _socket.emplace(Negotiate(options, token), std::move(handlers), token);

    _lastSent = _clock.Elapsed();
    _socket->Send(HubProtocol::WriteHandshakeRequest());
    HubProtocol::ReadHandshakeResponse(NextRecord(token));
}

void HubLink::Send(const HubMessage& message)
{
    _lastSent = _clock.Elapsed();
    _socket->Send(HubProtocol::Write(message));
}

HubMessage HubLink::Receive(const CancellationToken& token)
{
    for (int skipped = 0; skipped < MaxMalformedInARow; ++skipped)
    {
        const std::string record = NextRecord(token);
        try
        {
            return HubProtocol::Read(record);
        }
        catch (const std::runtime_error& error)
        {
            Log::Warning(std::string("Skipped a malformed hub message: ") + error.what());
        }
    }
    throw NetworkError("The hub sends nothing but malformed messages.");
}

std::string HubLink::NextRecord(const CancellationToken& token)
{
    const Subscription wake = token.OnCancel([this] {
        const std::lock_guard lock(_mutex);
        _changed.notify_all();
    });

    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return !_unread.empty() || _loss || token.IsCancellationRequested(); });
    token.ThrowIfCancellationRequested();
    if (_unread.empty())
        throw NetworkError(*_loss);

    std::string record = std::move(_unread.front());
    _unread.pop_front();
    _unreadBytes -= record.size() + RecordOverhead;
    return record;
}

void HubLink::OnFrame(std::string_view frame)
{
    _lastReceived = _clock.Elapsed();
    std::vector<std::string> records = _splitter.Feed(frame);

    const std::lock_guard lock(_mutex);
    for (std::string& record : records)
    {
        const std::size_t cost = record.size() + RecordOverhead;
        if (_unreadBytes + cost > MaxUnreadBytes)
            throw NetworkError("The hub sends faster than its messages are handled.");
        _unreadBytes += cost;
        _unread.push_back(std::move(record));
    }
    _changed.notify_all();
}

void HubLink::Lose(std::string reason)
{
    const std::lock_guard lock(_mutex);
    if (!_loss)
        _loss = std::move(reason);
    _changed.notify_all();
}

void HubLink::Watch(const CancellationToken& token)
{
    const auto pingDue = [this] { return _lastSent.load() + _timeouts.KeepAlive; };
    const auto answerDue = [this] { return _lastReceived.load() + _timeouts.Server; };

    while (_clock.SleepUntil(std::min(pingDue(), answerDue()), token))
    {
        const TimeSpan now = _clock.Elapsed();
        if (now >= answerDue())
        {
            Lose("The hub has sent nothing for too long.");
            _socket->Abort();
            return;
        }
        if (now >= pingDue())
            Send({.Type = HubMessageType::Ping});
    }
}

} // namespace Brackenvow::Net
