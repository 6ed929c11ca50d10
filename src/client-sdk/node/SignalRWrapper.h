#pragma once

#include "client-sdk/SdkContext.h"
#include "net/hub/HubConnection.h"

namespace Brackenvow::Sdk
{

/// The hub connection to one game node, with the game's reconnection schedule. It serves one connection and is held
/// by a shared pointer. Any thread may call it once `Connect` has returned; its events are raised on the hub thread.
class SignalRWrapper : public std::enable_shared_from_this<SignalRWrapper>
{
public:
    explicit SignalRWrapper(SdkContextPtr context);

    /// The waits before each attempt to regain a lost link. A node holds a dropped player's game for longer than all
    /// of them together.
    static const std::vector<TimeSpan>& ReconnectDelays();

    /// Builds the connection, without starting it.
    void Connect(const std::string& ipAddress, int port, std::string_view sockerUrlRef, const std::string& apiTokenType,
                 const std::string& apiToken);

    /// Starts the connection, and returns once the handlers of the Connected report have. False, with the reason
    /// logged, if either failed; false at once unless it is enabled.
    bool ConnectToServer();

    /// Stops the connection and waits for its close report. A handler of this connection may call it.
    void Disconnect();

    /// Lets go of the connection without waiting, and cancels `Token`. Destroying the wrapper does the same.
    void Dispose() { _disposed.Cancel(); }

    /// Whoever holds up the hub thread must give up when this is cancelled.
    CancellationToken Token() const { return _disposed.Token(); }

    /// Throws `std::logic_error` before `Connect`.
    Net::HubConnection& Connection() const;
    HubConnectionState State() const;
    bool IsEnabled() const { return _isEnabled; }

    Event<> OnConnected;
    /// After a start, a loss of the link, a reconnection and the close.
    Event<HubConnectionState> OnStateChanged;
    /// The connection is over, with no error after a stop.
    Event<const std::optional<std::string>&> OnClosed;

private:
    void StateChanged() { OnStateChanged.RaiseUnguarded(State()); }

    const SdkContextPtr _context;
    CancellationSource _disposed;
    std::shared_ptr<Net::HubConnection> _connection;
    std::atomic<bool> _isEnabled = false;
    Subscriptions _hooks;
};

} // namespace Brackenvow::Sdk
