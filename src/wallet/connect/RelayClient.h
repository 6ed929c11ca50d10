#pragma once

#include "base/Completion.h"
#include "base/Event.h"
#include "wallet/JsonRpc.h"
#include "wallet/connect/Keys.h"

#include <map>

namespace Brackenvow::Wallet
{

/// How the relay is to treat a message.
struct Postage
{
    /// Tells what kind of message it is.
    int Tag = 0;
    /// How long it is kept for a peer that is away.
    int Seconds = 0;
    /// Whether the peer's phone is to be woken.
    bool Prompt = false;
};

/// The connection to a WalletConnect relay, which carries sealed messages between the subscribers of a topic.
///
/// It is connected only while it has a topic or an unanswered call. A connection that drops, as it does when a phone
/// switches to the wallet, is made again a few times; if that fails so do the calls, and the next call starts afresh.
/// Main thread only.
class RelayClient
{
public:
    using Answer = Completion<JsonValue>;

    RelayClient(std::string url, std::string projectId, const Key& identity);

    Answer Subscribe(const std::string& topic);
    void Unsubscribe(const std::string& topic);
    Answer Publish(const std::string& topic, const std::string& message, const Postage& postage);

    /// Raises `OnMessage` for what the relay has kept of a topic.
    Task<> FetchMessages(std::string topic);

    /// The topic and the message. A message may come more than once.
    Event<const std::string&, const std::string&> OnMessage;
    Event<std::exception_ptr> OnLost;

private:
    class Link;

    struct PendingCall
    {
        JsonValue Request;
        Answer Result;
        double SentAt = 0;
    };

    struct Topic
    {
        Answer Subscribed;
        std::string SubscriptionId;
    };

    Answer Call(std::string_view method, std::vector<JsonMember> params);
    void Send(PendingCall& call);
    Task<> StayConnected();
    Task<> Serve();
    std::string SignedUrl() const;
    void Receive(const JsonValue& frame);
    void GiveUp(std::exception_ptr reason);

    const std::string _url;
    const std::string _projectId;
    const Key _identity;
    std::map<std::string, Topic> _topics;
    std::map<std::int64_t, PendingCall> _calls;
    std::shared_ptr<Link> _link;
    bool _isRunning = false;
    Task<> _connection;
};

} // namespace Brackenvow::Wallet
