/*
 * Carries requests and responses between the game and a wallet over a relay topic, each sealed
 * with the channel's key. Request and Expect put a Completion into _awaited, and Receive takes it
 * out and completes it. A message for which there is none goes to OnRequest if it is a request. A
 * wait also ends after AnswerSeconds, or when the relay is lost and Abandon runs.
 */
#include "wallet/connect/PeerChannel.h"

#include "base/Waits.h"
#include "wallet/connect/ProtocolTime.h"

namespace Brackenvow::Wallet
{

namespace
{

constexpr int DaySeconds = 24 * 60 * 60;

/// Of each method's request. Its response has the next tag and no prompt.
const std::map<std::string_view, Postage> Postages{
    {"wc_sessionPropose", {1100, AnswerSeconds, true}}, {"wc_sessionSettle", {1102, AnswerSeconds}},
    {"wc_sessionUpdate", {1104, DaySeconds}},           {"wc_sessionExtend", {1106, DaySeconds}},
    {"wc_sessionRequest", {1108, AnswerSeconds, true}}, {"wc_sessionEvent", {1110, AnswerSeconds, true}},
    {"wc_sessionDelete", {1112, DaySeconds}},           {"wc_sessionPing", {1114, 30}},
};

Task<> FailLater(Completion<JsonValue> message)
{
    co_await DelayRealTime(AnswerSeconds);
    message.SetFailure(std::make_exception_ptr(WalletError("The wallet did not answer in time.")));
}

Task<> FailUnlessSent(RelayClient::Answer sent, Completion<JsonValue> response)
{
    try
    {
        // The relay's failure becomes the outcome of the response, so the requester hears of it
        // without waiting out the deadline.
        co_await sent.Wait();
    }
    catch (const std::exception&)
    {
        response.SetFailure(std::current_exception());
    }
}

Task<JsonValue> AwaitWallet(Completion<JsonValue> message)
{
    // Held by name so that the timer exists for as long as the wait does.
    const Task<> deadline = FailLater(message);
    co_return co_await message.Wait();
}

} // namespace

Task<JsonValue> PeerChannel::Request(std::string method, JsonValue params)
{
    const std::int64_t id = NextRequestId();
    // Registered before the request goes out, so an answer finds somebody waiting. Ids are digits
    // and methods are not, so both can share the map.
    const Completion<JsonValue> response = _awaited[std::to_string(id)];
    const Task<> sending = FailUnlessSent(Send(id, method, std::move(params)), response);
    co_return JsonRpc::ResultOf(co_await AwaitWallet(response), "The wallet");
}

RelayClient::Answer PeerChannel::Notify(std::string_view method, JsonValue params)
{
    return Send(NextRequestId(), method, std::move(params));
}

Task<JsonValue> PeerChannel::Expect(std::string method)
{
    return AwaitWallet(_awaited[method]);
}

void PeerChannel::Respond(const JsonValue& request, const JsonValue& response)
{
    if (const auto known = Postages.find(request["method"].Text()); known != Postages.end())
        _relay.Publish(_topic, SealEnvelope(_key, response.Dump()), {known->second.Tag + 1, known->second.Seconds});
}

void PeerChannel::Abandon(std::exception_ptr reason)
{
    // The map is emptied first because whoever wakes may start new waits or destroy the channel.
    for (const auto& [name, message] : std::exchange(_awaited, {}))
        message.SetFailure(reason);
}

RelayClient::Answer PeerChannel::Send(std::int64_t id, std::string_view method, JsonValue params)
{
    const std::string request = JsonRpc::Request(id, method, std::move(params)).Dump();
    return _relay.Publish(_topic, SealEnvelope(_key, request), Postages.at(method));
}

void PeerChannel::Receive(const std::string& topic, const std::string& envelope)
{
    // The relay client raises one event for all topics, so those of other channels are filtered
    // out here.
    const std::optional<std::string> text = topic == _topic ? OpenEnvelope(_key, envelope) : std::nullopt;
    if (!text)
        return;
    const JsonValue message = JsonRpc::ParseOrNull(*text);
    const bool isRequest = message["method"].IsString();
    // Taken out before it is completed, for the same reason as in Abandon. A response with id 42
    // looks up "42", a settlement "wc_sessionSettle".
    if (const auto awaited = _awaited.extract(message[isRequest ? "method" : "id"].Text()))
        awaited.mapped().SetResult(message);
    else if (isRequest)
        OnRequest.Raise(message);
}

} // namespace Brackenvow::Wallet
