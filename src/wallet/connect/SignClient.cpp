/*
 * Brings a wallet session from proposal to end. Connecting proposes over a pairing channel, agrees
 * on a key with the wallet that answers, and settles the session on a second channel, which then
 * carries the game's requests and the wallet's. Resuming opens that channel again from the stored
 * session. `_session`, `_channel` and `_isConnected` belong together: while connected, the other
 * two are set, and `Forget` clears all three along with the file. Any `co_await` may let the
 * wallet end the session, so the state has to be looked at again after it.
 */
#include "wallet/connect/SignClient.h"

#include "wallet/connect/ProtocolTime.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brackenvow::Wallet
{

namespace
{

constexpr int UnsupportedChains = 5100;
constexpr int UserDisconnected = 6000;

JsonValue Describe(const AppMetadata& app)
{
    // Without an icon the list is empty, rather than holding one empty address.
    const JsonValue icons = app.IconUrl.empty() ? JsonValue::Array() : JsonValue::Array({app.IconUrl});
    return JsonValue::Object(
        {{"name", app.Name}, {"description", app.Description}, {"url", app.Url}, {"icons", icons}});
}

JsonValue Proposal(const WalletKitConfig& config, const std::string& topic, const Key& publicKey, std::int64_t expiry)
{
    JsonValue chains = JsonValue::Array();
    for (const Chain& chain : config.SupportedChains)
        chains.Add(chain.Id());
    const JsonValue wanted = JsonValue::Object({{"chains", chains},
                                                {"methods", JsonValue::Array({"personal_sign", "eth_sendTransaction"})},
                                                {"events", JsonValue::Array({"chainChanged", "accountsChanged"})}});
    // All of it optional: a wallet must refuse a proposal that requires one chain that it lacks.
    return JsonValue::Object({
        {"requiredNamespaces", JsonValue::Object()},
        {"optionalNamespaces", JsonValue::Object({{"eip155", wanted}})},
        {"relays", JsonValue::Array({JsonValue::Object({{"protocol", "irn"}})})},
        {"proposer", JsonValue::Object({{"publicKey", ToHex(publicKey)}, {"metadata", Describe(config.Metadata)}})},
        {"pairingTopic", topic},
        {"expiryTimestamp", expiry},
    });
}

// Gathers the accounts of every approved namespace into one list. Those on chains that the game
// does not support stay in it, and `AccountOf` passes over them later.
std::vector<std::string> AccountsIn(const JsonValue& params)
{
    std::vector<std::string> accounts;
    for (const JsonMember& approved : params["namespaces"].Members())
        for (const JsonValue& account : approved.Value["accounts"].Items())
            accounts.push_back(account.Text());
    return accounts;
}

} // namespace

// The default member initialisers do the rest in the order of declaration: `_session` reads the
// file, `_identity` takes that session's key or a random one, and `_relay` is built with it.
// Reordering those fields would break this.
SignClient::SignClient(WalletKitConfig config, std::filesystem::path sessionFile)
    : _config(std::move(config)), _sessionFile(std::move(sessionFile))
{}

Task<> SignClient::ConnectAsync(std::function<void(std::string)> showUri)
{
    const Key pairingKey = RandomKey();
    PeerChannel pairing(_relay, pairingKey);
    co_await pairing.Open();

    // A fresh secret for each attempt. The wallet combines its own with our public key, so the
    // session's key differs from the pairing key that the URI shows.
    const Key secret = RandomKey();
    const std::int64_t expiry = UnixSeconds() + AnswerSeconds;
    Task<JsonValue> proposed =
        pairing.Request("wc_sessionPropose", Proposal(_config, pairing.Topic(), AgreementKeyOf(secret), expiry));
    // The URI holds the pairing key itself, so it should reach nobody but the wallet. Its expiry
    // is the one in the proposal.
    showUri(fmt::format("wc:{}@2?relay-protocol=irn&symKey={}&expiryTimestamp={}", pairing.Topic(), ToHex(pairingKey),
                        expiry));

    const JsonValue approval = co_await proposed;
    const auto walletKey = KeyFromHex(approval["responderPublicKey"].Text());
    if (!walletKey)
        throw WalletError("The wallet approved the connection without a key.");
    co_await Settle(AgreeOnKey(secret, *walletKey));
}

Task<> SignClient::Settle(Key sharedKey)
{
    auto channel = std::make_unique<PeerChannel>(_relay, sharedKey);
    // Before the topic is open, since the wallet's message is already waiting there.
    Task<JsonValue> settled = channel->Expect("wc_sessionSettle");
    co_await channel->Open();
    const JsonValue request = co_await settled;

    Session session{sharedKey, _identity, AccountsIn(request["params"]),
                    JsonRpc::IntegerOf(request["params"]["expiry"])};
    // Tested before the present session is touched, so a connection that fails here leaves the old
    // one in place.
    if (!AccountOf(session))
    {
        channel->Respond(request, JsonRpc::Failure(request, UnsupportedChains, "Unsupported chains."));
        throw WalletError("The wallet has no account on any of the game's networks.");
    }
    channel->Respond(request, JsonRpc::Success(request));

    // The old session must go before the new one is assigned. `Leave` works on `_session` and
    // deletes the file, so in the other order it would end the new session. If the old one was
    // connected, listeners hear of its disconnection first.
    if (_session)
        Leave();
    _session = std::move(session);
    Store();
    // `Answer` reads `_session`, so the channel is listened to only once that is set.
    Listen(std::move(channel));
    _isConnected = true;
    OnAccountConnected.Raise();
}

Task<bool> SignClient::ResumeAsync()
{
    // An expired session, or one without an account on a supported chain, is deleted here, file
    // and all, and the result is false.
    if (!HasUsableSession())
        Forget();
    if (_isConnected || !_session || _config.ProjectId.empty())
        co_return _isConnected;

    // A failed attempt leaves its channel in place, and the next one opens it again.
    if (!_channel)
        Listen(std::make_unique<PeerChannel>(_relay, _session->SharedKey));
    // A copy, because `Forget` may give up the channel during the waits below.
    const std::string topic = _channel->Topic();
    try
    {
        co_await _channel->Open();
        // The wallet may have ended the session while the game was away.
        co_await _relay.FetchMessages(topic);
    }
    catch (const std::exception& failure)
    {
        Log::Warning(fmt::format("The wallet's session cannot be resumed. {}", failure.what()));
        co_return false;
    }
    // The kept messages may have included the end of the session, hence the second look at it. The
    // exchange lets only the first of two overlapping calls raise the event.
    if (_session && !std::exchange(_isConnected, true))
        OnAccountConnected.Raise();
    co_return _isConnected;
}

Task<> SignClient::DisconnectAsync()
{
    if (!_session)
        co_return;
    try
    {
        // The session is already forgotten when the wait begins. A failure costs only the notice
        // to the wallet.
        co_await Leave().Wait();
    }
    catch (const std::exception& failure)
    {
        Log::Warning(fmt::format("The wallet could not be told of the disconnection. {}", failure.what()));
    }
}

std::optional<Account> SignClient::CurrentAccount() const
{
    // Expiry is tested at each call, so an account is no longer given once its time is up, even
    // before `Forget` has run.
    return _isConnected && HasUsableSession() ? AccountOf(*_session) : std::nullopt;
}

Task<JsonValue> SignClient::RequestAsync(std::string chainId, std::string method, JsonValue params)
{
    if (!_isConnected)
        throw WalletError("No wallet is connected.");
    const JsonValue request = JsonValue::Object({{"method", method}, {"params", std::move(params)}});
    co_return co_await _channel->Request("wc_sessionRequest",
                                         JsonValue::Object({{"request", request}, {"chainId", chainId}}));
}

std::optional<Account> SignClient::AccountOf(const Session& session) const
{
    // The game's order decides, not the wallet's. With "eip155:137" ahead of "eip155:1" among the
    // supported chains, a wallet that lists its account on "eip155:1" first still yields the one
    // on "eip155:137".
    for (const Chain& chain : _config.SupportedChains)
        if (std::string address = session.AddressOn(chain.Id()); !address.empty())
            return Account{chain.Id(), std::move(address)};
    return std::nullopt;
}

bool SignClient::HasUsableSession() const
{
    // A session whose expiry equals the present second has expired. The account is looked for
    // again because a stored session may be older than the present list of chains.
    return _session && _session->Expiry > UnixSeconds() && AccountOf(*_session);
}

void SignClient::Listen(std::unique_ptr<PeerChannel> channel)
{
    _channel = std::move(channel);
    _requests = _channel->OnRequest.Subscribe(this, &SignClient::Answer);
}

void SignClient::Answer(const JsonValue& request)
{
    const std::string& method = request["method"].Text();
    const std::int64_t id = JsonRpc::IntegerOf(request["id"]);
    // Our own, sent back by the relay. To answer it would be to answer for the wallet.
    if (method == "wc_sessionRequest")
        return;
    // Sent before the request is acted on, because `Forget` and `Leave` give up the channel.
    // Repeated updates and methods not handled below are answered with success too.
    _channel->Respond(request, JsonRpc::Success(request));

    if (method == "wc_sessionDelete")
    {
        Forget();
    }
    else if (method == "wc_sessionExtend")
    {
        // An extension never shortens the session: with 2000 stored, a late copy that says 1500
        // leaves 2000.
        _session->Expiry = std::max(_session->Expiry, JsonRpc::IntegerOf(request["params"]["expiry"]));
        Store();
    }
    else if (method == "wc_sessionUpdate" && id > _session->LastUpdateId)
    {
        _session->LastUpdateId = id;
        _session->Accounts = AccountsIn(request["params"]);
        // A change that leaves no account on a supported chain ends the session.
        if (AccountOf(*_session))
            Store();
        else
            Leave();
    }
}

void SignClient::Store() const
{
    // A session that cannot be kept is still good for this run.
    Log::Guard([this] { _session->Save(_sessionFile); });
}

// Needs a session. One that was only stored may have no channel yet, so one is made just to send
// the notice, without listening to it. The notice must precede `Forget`, which takes the channel
// away. The caller may wait for the result or drop it.
RelayClient::Answer SignClient::Leave()
{
    if (!_channel)
        _channel = std::make_unique<PeerChannel>(_relay, _session->SharedKey);
    const RelayClient::Answer told = _channel->Notify(
        "wc_sessionDelete", JsonValue::Object({{"code", UserDisconnected}, {"message", "User disconnected."}}));
    Forget();
    return told;
}

void SignClient::Forget()
{
    if (!_session)
        return;
    std::error_code ignored;
    std::filesystem::remove(_sessionFile, ignored);
    _session.reset();
    const bool wasConnected = std::exchange(_isConnected, false);
    // The channel is moved out and the other state cleared first, so whatever runs because of
    // `Abandon` or the event finds no session. A session that was never taken up goes without an
    // event.
    if (const auto channel = std::move(_channel))
        channel->Abandon(std::make_exception_ptr(WalletError("The wallet was disconnected.")));
    if (wasConnected)
        OnAccountDisconnected.Raise();
}

} // namespace Brackenvow::Wallet
