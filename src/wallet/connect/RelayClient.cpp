/*
 * Keeps one WebSocket connection to the relay for as long as there are topics or unanswered calls.
 * Call files each request in _calls and starts StayConnected if it is not running; that opens a
 * Link through Serve, retries after failures and finally calls GiveUp. The socket's thread only
 * puts frames into the Link, and Serve takes them on the main thread and passes them to Receive,
 * which completes a call or raises OnMessage. Calls made without a connection wait in _calls until
 * Serve sends them.
 */
#include "wallet/connect/RelayClient.h"

#include "base/RunOnWorker.h"
#include "base/Waits.h"
#include "net/Url.h"
#include "net/WebSocketClient.h"
#include "wallet/connect/ProtocolTime.h"
#include "wallet/connect/RelayToken.h"

namespace Brackenvow::Wallet
{

namespace
{

// The waits before the second, third and fourth attempt in a row; a failure after those ends in
// GiveUp.
constexpr std::array RetrySeconds{0.25, 1.0, 2.0};
/// A connection that lasted this long has earned a full round of retries.
constexpr double SteadySeconds = 20;
constexpr double CallSeconds = 15;
constexpr std::size_t MaxFrameBytes = 1 << 20;
constexpr std::size_t MaxWaitingFrames = 256;

double Now()
{
    return TotalSeconds(Scheduler::Current().GetClock().Elapsed());
}

} // namespace

/// One socket, and what has come in on its thread until the main thread takes it.
class RelayClient::Link
{
public:
    /// Blocks until it is open.
    Link(const std::string& url, const CancellationToken& token)
        : _socket({.Url = url, .Limits = {.MaxMessageBytes = MaxFrameBytes}},
                  {.OnMessage = [this](std::string frame) { Keep(std::move(frame)); },
                   .OnClosed = [this](const std::optional<std::string>&) { _isClosed = true; }},
                  token)
    {}

    void Send(const JsonValue& frame) { _socket.Send(frame.Dump()); }

    /// Throws once the socket has closed and everything is taken.
    std::vector<std::string> Take()
    {
        const std::lock_guard lock(_mutex);
        // Frames that came before the loss are handed over first; the error comes at the next
        // call.
        if (_frames.empty() && _isClosed)
            throw Net::NetworkError("The connection to the wallet relay was lost.");
        return std::exchange(_frames, {});
    }

private:
    void Keep(std::string frame)
    {
        const std::lock_guard lock(_mutex);
        if (_frames.size() < MaxWaitingFrames)
            _frames.push_back(std::move(frame));
    }

    std::mutex _mutex;
    std::vector<std::string> _frames;
    std::atomic<bool> _isClosed = false;
    // Declared last: its callbacks use the members above, so it must be built after them and
    // destroyed before them.
    Net::WebSocketClient _socket;
};

RelayClient::RelayClient(std::string url, std::string projectId, const Key& identity)
    : _url(std::move(url)), _projectId(std::move(projectId)), _identity(identity)
{}

RelayClient::Answer RelayClient::Subscribe(const std::string& topic)
{
    const Answer answer = Call("irn_subscribe", {{"topic", topic}});
    _topics[topic] = {answer};
    return answer;
}

void RelayClient::Unsubscribe(const std::string& topic)
{
    const auto ended = _topics.extract(topic);
    if (ended && _link && !ended.mapped().SubscriptionId.empty())
    {
        const JsonValue params = JsonValue::Object({{"topic", topic}, {"id", ended.mapped().SubscriptionId}});
        // Sent without an entry in _calls: nobody waits, and Receive drops the answer.
        _link->Send(JsonRpc::Request(NextRequestId(), "irn_unsubscribe", params));
    }
}

RelayClient::Answer RelayClient::Publish(const std::string& topic, const std::string& message, const Postage& postage)
{
    return Call("irn_publish", {{"topic", topic},
                                {"message", message},
                                {"ttl", postage.Seconds},
                                {"tag", postage.Tag},
                                {"prompt", postage.Prompt}});
}

Task<> RelayClient::FetchMessages(std::string topic)
{
    try
    {
        const JsonValue kept = co_await Call("irn_fetchMessages", {{"topic", topic}}).Wait();
        for (const JsonValue& entry : kept["messages"].Items())
            OnMessage.Raise(topic, entry["message"].Text());
    }
    catch (const WalletError&)
    {
        // A relay that lacks the method delivers them to the subscription instead.
    }
}

RelayClient::Answer RelayClient::Call(std::string_view method, std::vector<JsonMember> params)
{
    const std::int64_t id = NextRequestId();
    PendingCall& call = _calls[id];
    call.Request = JsonRpc::Request(id, method, JsonValue::Object(std::move(params)));
    const Answer answer = call.Result;
    // While a connection is being made, further calls only queue; the flag keeps a second loop
    // from starting.
    if (_link)
        Send(call);
    else if (!std::exchange(_isRunning, true))
        _connection = StayConnected();
    return answer;
}

void RelayClient::Send(PendingCall& call)
{
    call.SentAt = Now();
    _link->Send(call.Request);
}

Task<> RelayClient::StayConnected()
{
    for (std::size_t retries = 0; !_topics.empty() || !_calls.empty();)
    {
        const double began = Now();
        std::exception_ptr failure;
        try
        {
            co_await Serve();
        }
        catch (const std::exception&)
        {
            failure = std::current_exception();
        }
        // Judged before the link is dropped. A connection with calls left unanswered does not
        // count, so a relay that accepts sockets but never answers still uses up the retries.
        const bool wasSteady = _link && Now() - began >= SteadySeconds && _calls.empty();
        _link.reset();
        if (!failure)
            break;
        if (wasSteady)
            retries = 0;
        if (retries == RetrySeconds.size())
            co_return GiveUp(failure);
        co_await DelayRealTime(RetrySeconds[retries++]);
    }
    _isRunning = false;
}

Task<> RelayClient::Serve()
{
    // Opening blocks, hence the worker. The URL is signed here on the main thread, anew for each
    // connection, because its token is made with the current time.
    _link = co_await RunOnWorker(
        [url = SignedUrl()](const CancellationToken& token) { return std::make_shared<Link>(url, token); });

    // Calls go first and topics second. A topic whose subscription is still pending is among the
    // calls; one that was settled must be asked for again on the new socket. The other way round,
    // those new calls would be sent twice.
    for (auto& [id, call] : _calls)
        Send(call);
    for (auto& [name, topic] : _topics)
        if (topic.Subscribed.IsDone())
            Subscribe(name);

    while (!_topics.empty() || !_calls.empty())
    {
        co_await NextFrame();
        for (const std::string& frame : _link->Take())
            Receive(JsonRpc::ParseOrNull(frame));
        // If the first call was sent at second 100 and is still open after 115, the connection
        // ends and StayConnected tries another.
        if (!_calls.empty() && Now() - _calls.begin()->second.SentAt > CallSeconds)
            throw Net::NetworkError("The wallet relay does not answer.");
    }
}

std::string RelayClient::SignedUrl() const
{
    Net::Url url = Net::Url::Parse(_url);
    url.AddToQuery("auth", MakeRelayToken(_identity, _url, UnixSeconds()));
    url.AddToQuery("projectId", PercentEncode(_projectId));
    return url.ToString();
}

void RelayClient::Receive(const JsonValue& frame)
{
    if (frame["method"].Text() == "irn_subscription")
    {
        _link->Send(JsonRpc::Success(frame));
        const JsonValue& data = frame["params"]["data"];
        return OnMessage.Raise(data["topic"].Text(), data["message"].Text());
    }

    // An unreadable id gives 0, which no call has, as ids come from the clock.
    const auto answered = _calls.extract(JsonRpc::IntegerOf(frame["id"]));
    if (!answered)
        return;
    const PendingCall& call = answered.mapped();
    try
    {
        const JsonValue& result = JsonRpc::ResultOf(frame, "The wallet relay");
        // The topic may have been dropped meanwhile. Its id is stored before the caller wakes,
        // since Unsubscribe needs it.
        const auto topic = _topics.find(call.Request["params"]["topic"].Text());
        if (call.Request["method"].Text() == "irn_subscribe" && topic != _topics.end())
            topic->second.SubscriptionId = result.Text();
        call.Result.SetResult(result);
    }
    catch (const WalletError&)
    {
        call.Result.SetFailure(std::current_exception());
    }
}

void RelayClient::GiveUp(std::exception_ptr reason)
{
    // Those who hear of it may call again at once, and must find a client that is ready to start over.
    _isRunning = false;
    // Taken out before anyone is told, so calls made by listeners land in an empty map and are not
    // failed with these.
    const auto failed = std::exchange(_calls, {});
    OnLost.Raise(reason);
    for (const auto& [id, call] : failed)
        call.Result.SetFailure(reason);
}

} // namespace Brackenvow::Wallet
