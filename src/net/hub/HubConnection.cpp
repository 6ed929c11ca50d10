#include "net/hub/HubConnection.h"

#include "net/hub/HubLink.h"

namespace Brackenvow::Net
{

HubConnection::HubConnection(HubOptions options, Clock& clock, WorkerPool& pool, const CancellationToken& lifetime)
    : _options(std::move(options)), _clock(clock), _pool(pool), _stopping(CancellationSource::Linked({lifetime}))
{}

HubConnection::~HubConnection() = default;

Subscription HubConnection::On(const std::string& method, std::function<void(const HubArgument&)> handler)
{
    const std::lock_guard lock(_mutex);
    return _handlers[method].Subscribe(IgnoringCancellation(std::move(handler)));
}

void HubConnection::Start(std::function<void()> onStarted)
{
    // Only the job holds the promises, so one that the pool drops breaks them and leaves nobody waiting.
    auto started = std::make_shared<std::promise<void>>();
    auto finished = std::make_shared<std::promise<void>>();
    std::future<void> outcome = started->get_future();
    {
        const std::lock_guard lock(_mutex);
        if (_finished.valid())
            throw std::logic_error("A hub connection starts only once; make a new one.");
        _finished = finished->get_future();
    }

    _pool.Run([self = shared_from_this(), started = std::move(started), finished = std::move(finished),
               onStarted](const CancellationToken& quitting) {
        const Subscription quit = quitting.OnCancel([&] { self->_stopping.Cancel(); });
        self->_hubThread = std::this_thread::get_id();
        self->Run(*started, onStarted);
        self->_hubThread = std::thread::id();
        finished->set_value();
    });

    try
    {
        outcome.get();
    }
    catch (const std::future_error&)
    {
        throw OperationCanceled();
    }
}

void HubConnection::Send(std::string method, HubArguments arguments)
{
    const std::lock_guard lock(_mutex);
    if (!_link)
        throw NetworkError("Cannot send \"" + method + "\": the hub connection is not active.");
    _link->Send({.Target = std::move(method), .Arguments = std::move(arguments)});
}

void HubConnection::Stop()
{
    _stopping.Cancel();
    if (_hubThread == std::this_thread::get_id())
        return Close(std::nullopt);

    std::unique_lock lock(_mutex);
    const std::shared_future<void> finished = _finished;
    lock.unlock();
    if (finished.valid())
        finished.wait();
}

void HubConnection::Run(std::promise<void>& started, const std::function<void()>& onStarted)
{
    std::exception_ptr failure;
    try
    {
        _state = HubConnectionState::Connecting;
        Connect();
        if (onStarted)
            onStarted();
    }
    catch (...)
    {
        failure = std::current_exception();
    }

    if (_stopping.IsCancellationRequested())
        Close(std::nullopt);
    else if (!_link)
        _state = HubConnectionState::Disconnected;

    if (failure)
        started.set_exception(std::move(failure));
    else
        started.set_value();

    if (_link)
        Serve();
}

void HubConnection::Connect()
{
    auto link = std::make_unique<HubLink>(_options, _clock, _stopping.Token());
    const std::lock_guard lock(_mutex);
    _link = std::move(link);
    _state = HubConnectionState::Connected;
    _linkedAt = _clock.Elapsed();
}

void HubConnection::Serve()
{
    // Attempts of the schedule used up since a link last held.
    std::size_t attempts = 0;
    while (true)
    {
        const HubMessage ending = HandleMessagesUntilClosed();
        if (_stopping.IsCancellationRequested())
            return Close(std::nullopt);
        if (!ending.AllowReconnect || _options.ReconnectDelays.empty())
            return Close(ending.Error);

        // A link lost soon after its handshake was a failed attempt, and the schedule goes on where it was.
        if (_clock.Elapsed() - _linkedAt >= _options.SteadyLink)
            attempts = 0;
        std::string error = ending.Error.value_or("The hub closed the connection.");
        if (attempts == _options.ReconnectDelays.size())
            return Close(error);
        if (!Reconnect(error, attempts))
            return Close(_stopping.IsCancellationRequested() ? std::nullopt : std::optional(error));
    }
}

/// Gives the hub's close message, or one that says how else the link ended.
HubMessage HubConnection::HandleMessagesUntilClosed()
{
    try
    {
        while (_link)
        {
            HubMessage message = _link->Receive(_stopping.Token());
            if (message.Type == HubMessageType::Close)
                return message;
            if (message.Type == HubMessageType::Invocation)
                Dispatch(message);
        }
        return {.Type = HubMessageType::Close};
    }
    catch (const std::exception& error)
    {
        return {.Type = HubMessageType::Close, .Error = error.what(), .AllowReconnect = true};
    }
}

void HubConnection::Dispatch(const HubMessage& invocation)
{
    std::unique_lock lock(_mutex);
    const auto handlers = _handlers.find(invocation.Target);
    if (handlers == _handlers.end())
        return;
    lock.unlock();

    if (invocation.Arguments.size() == 1)
        handlers->second.Raise(invocation.Arguments.front());
    else
        Log::Warning("Skipped a hub message: \"" + invocation.Target + "\" takes one argument.");
}

/// Goes on with the schedule after the attempts already made, and counts those that it makes.
bool HubConnection::Reconnect(std::string& error, std::size_t& attempts)
{
    DropLink(HubConnectionState::Reconnecting);
    OnReconnecting.Raise(error);

    while (attempts < _options.ReconnectDelays.size())
    {
        if (!_clock.Sleep(_options.ReconnectDelays[attempts++], _stopping.Token()))
            return false;
        try
        {
            Connect();
            OnReconnected.Raise();
            return true;
        }
        catch (const std::exception& failure)
        {
            error = failure.what();
        }
    }
    return false;
}

void HubConnection::DropLink(HubConnectionState state)
{
    // Destroyed after the lock is released: closing takes a moment, and senders must not wait for it.
    std::unique_ptr<HubLink> link;
    const std::lock_guard lock(_mutex);
    link = std::move(_link);
    _state = state;
}

void HubConnection::Close(const std::optional<std::string>& error)
{
    if (_state == HubConnectionState::Disconnected)
        return;
    DropLink(HubConnectionState::Disconnected);
    OnClosed.Raise(error);
}

} // namespace Brackenvow::Net
