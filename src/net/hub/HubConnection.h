#pragma once

#include "base/Clock.h"
#include "base/Event.h"
#include "base/WorkerPool.h"
#include "net/NetworkError.h"
#include "net/hub/HubConnectionState.h"
#include "net/hub/HubOptions.h"
#include "net/hub/HubProtocol.h"

#include <future>
#include <map>

namespace Brackenvow::Net
{

class HubLink;

/// A client's connection to a SignalR hub, which regains a lost link by itself. It is started once, and held by a
/// shared pointer. Any thread may call it.
///
/// It occupies one thread of a pool, the hub thread, on which every handler and event runs, one at a time and in order:
/// a handler that blocks holds back all that follows. One that throws is logged and affects nothing else. The
/// connection ends with `Stop`, with the token given at construction, or with the pool.
class HubConnection : public std::enable_shared_from_this<HubConnection>
{
public:
    /// The clock and the pool must outlive the hub thread.
    HubConnection(HubOptions options, Clock& clock, WorkerPool& pool, const CancellationToken& lifetime = {});
    ~HubConnection();

    HubConnectionState State() const { return _state; }

    /// Handles the hub's calls of `method`, which takes one argument. Handlers of one method run in the order added.
    Subscription On(const std::string& method, std::function<void(const HubArgument&)> handler);

    /// Connects, runs `onStarted` on the hub thread ahead of any message, and returns when that is done. Throws what
    /// either threw. A failure to connect is not retried and raises no event.
    void Start(std::function<void()> onStarted = {});

    /// Queues a call that expects no answer. Throws `NetworkError` unless the state is Connected.
    void Send(std::string method, HubArguments arguments = {});

    /// Sends what is queued, closes, and returns once `OnClosed` has been raised. It waits for a handler that is
    /// running, unless that handler is the caller.
    void Stop();

    Event<const std::string&> OnReconnecting;
    Event<> OnReconnected;
    /// The connection is over, with no error after a stop.
    Event<const std::optional<std::string>&> OnClosed;

private:
    void Run(std::promise<void>& started, const std::function<void()>& onStarted);
    void Connect();
    void Serve();
    HubMessage HandleMessagesUntilClosed();
    void Dispatch(const HubMessage& invocation);
    bool Reconnect(std::string& error, std::size_t& attempts);
    void DropLink(HubConnectionState state);
    void Close(const std::optional<std::string>& error);

    const HubOptions _options;
    Clock& _clock;
    WorkerPool& _pool;
    CancellationSource _stopping;
    std::atomic<HubConnectionState> _state = HubConnectionState::Disconnected;
    std::atomic<std::thread::id> _hubThread;
    /// When the latest link was made; for the hub thread only.
    TimeSpan _linkedAt{};

    std::mutex _mutex;
    /// Replaced by the hub thread only, which may therefore use it without the lock.
    std::unique_ptr<HubLink> _link;
    std::map<std::string, Event<const HubArgument&>> _handlers;
    /// Ready when the hub thread is done, or the pool has refused to provide one.
    std::shared_future<void> _finished;
};

} // namespace Brackenvow::Net
