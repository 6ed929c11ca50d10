/*
 * Wraps one hub connection so that its separate events become a single state event and a close
 * event. Connect builds the connection and hooks these up, ConnectToServer starts it, and
 * Disconnect stops it and bars another start until Connect is called again. Hub callbacks hold the
 * wrapper weakly, while the connection itself belongs to the wrapper.
 */
#include "client-sdk/node/SignalRWrapper.h"

#include <fmt/format.h>

namespace Brackenvow::Sdk
{

using namespace std::chrono_literals;

const std::vector<TimeSpan>& SignalRWrapper::ReconnectDelays()
{
    // Eleven attempts: two at once, then three each after 3, 5 and 10 seconds, which makes 9 + 15
    // + 30 = 54 seconds of waiting in all.
    static const std::vector<TimeSpan> delays{0s, 0s, 3s, 3s, 3s, 5s, 5s, 5s, 10s, 10s, 10s};
    return delays;
}

// `_disposed` is built from the member `_context`, since the parameter has been moved from by
// then; `_context` must therefore stay declared first.
SignalRWrapper::SignalRWrapper(SdkContextPtr context)
    : _context(std::move(context)), _disposed(_context->LinkedWith({}))
{}

void SignalRWrapper::Connect(const std::string& ipAddress, int port, std::string_view sockerUrlRef,
                             const std::string& apiTokenType, const std::string& apiToken)
{
    _isEnabled = true;
    Net::HubOptions options{.Url = fmt::format("http://{0}:{1}{2}", ipAddress, port, sockerUrlRef),
                            .Headers = {{"Authorization", apiTokenType + ' ' + apiToken}},
                            .ReconnectDelays = ReconnectDelays(),
                            .Timeouts = _context->Vars.HubTimeouts()};
    _connection = std::make_shared<Net::HubConnection>(std::move(options), _context->Vars.TimeSource(),
                                                       _context->Threads, Token());

    // The wrapper owns the connection that stores this callback, so a shared pointer here would be
    // a cycle.
    const auto reportState = IgnoringCancellation([weak = weak_from_this()](const auto&...) {
        if (const auto self = weak.lock())
            self->StateChanged();
    });
    _hooks += _connection->OnReconnecting.Subscribe(reportState);
    _hooks += _connection->OnReconnected.Subscribe(reportState);
    // Two subscriptions, so that the close is reported even when a handler of the state fails.
    _hooks += _connection->OnClosed.Subscribe(reportState);
    _hooks += _connection->OnClosed.Subscribe([weak = weak_from_this()](const std::optional<std::string>& error) {
        if (const auto self = weak.lock())
            self->OnClosed.Raise(error);
    });
}

bool SignalRWrapper::ConnectToServer()
{
    if (!_isEnabled)
        return false;

    try
    {
        _connection->Start([this] {
            OnConnected.RaiseUnguarded();
            StateChanged();
        });
        return true;
    }
    catch (const OperationCanceled&)
    {
        // Giving up on request is no fault of the node, so nothing is logged.
        return false;
    }
    catch (const std::exception& failure)
    {
        Log::Warning(std::string("Could not connect to the node: ") + failure.what());
        return false;
    }
}

void SignalRWrapper::Disconnect()
{
    // Cleared before the stop, so that a later ConnectToServer returns false at once.
    _isEnabled = false;
    if (_connection)
        _connection->Stop();
}

Net::HubConnection& SignalRWrapper::Connection() const
{
    if (!_connection)
        throw std::logic_error("There is no hub connection yet; call Connect first.");
    return *_connection;
}

HubConnectionState SignalRWrapper::State() const
{
    return _connection ? _connection->State() : HubConnectionState::Disconnected;
}

} // namespace Brackenvow::Sdk
