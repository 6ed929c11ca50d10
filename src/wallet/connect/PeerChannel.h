#pragma once

#include "wallet/connect/RelayClient.h"

namespace Brackenvow::Wallet
{

/// Requests and answers between the game and a wallet, sealed with the key that they share: a pairing or a session.
/// Whatever does not open with the key, and any answer that nobody waits for, is dropped.
///
/// The relay must outlive it. It may be destroyed by whoever it calls or wakes. Main thread only.
class PeerChannel
{
public:
    PeerChannel(RelayClient& relay, const Key& key) : _relay(relay), _key(key) {}
    PeerChannel(const PeerChannel&) = delete;
    PeerChannel& operator=(const PeerChannel&) = delete;
    ~PeerChannel() { _relay.Unsubscribe(_topic); }

    const std::string& Topic() const { return _topic; }

    /// Done when the relay has taken the subscription to the topic.
    Task<> Open() { return IgnoreResult(_relay.Subscribe(_topic).Wait()); }

    /// The wallet's result. Fails if the wallet refuses or takes too long, or the relay is lost.
    Task<JsonValue> Request(std::string method, JsonValue params);

    /// Sends a request whose answer is of no interest. Done when the relay has it.
    RelayClient::Answer Notify(std::string_view method, JsonValue params);

    /// The wallet's next request of that method, which `OnRequest` then leaves out. Fails as `Request` does.
    Task<JsonValue> Expect(std::string method);

    /// A request of a method that the protocol does not have gets no response.
    void Respond(const JsonValue& request, const JsonValue& response);

    /// Fails whatever is being waited for.
    void Abandon(std::exception_ptr reason);

    Event<const JsonValue&> OnRequest;

private:
    RelayClient::Answer Send(std::int64_t id, std::string_view method, JsonValue params);
    void Receive(const std::string& topic, const std::string& envelope);

    RelayClient& _relay;
    const Key _key;
    const std::string _topic = TopicOf(_key);
    /// Responses by their id, and requests by their method.
    std::map<std::string, Completion<JsonValue>> _awaited;
    Subscription _messages = _relay.OnMessage.Subscribe(this, &PeerChannel::Receive);
    Subscription _loss = _relay.OnLost.Subscribe(this, &PeerChannel::Abandon);
};

} // namespace Brackenvow::Wallet
