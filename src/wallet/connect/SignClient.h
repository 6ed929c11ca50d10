#pragma once

#include "wallet/connect/PeerChannel.h"
#include "wallet/connect/Session.h"
#include "wallet/kit/WalletKitConfig.h"

namespace Brackenvow::Wallet
{

struct Account
{
    std::string ChainId;
    std::string Address;
};

/// The application's side of WalletConnect v2 Sign, with at most one session, which a file keeps from run to run.
/// The kit owns it. Main thread only.
class SignClient
{
public:
    /// Reads the stored session, but does not reach the relay.
    SignClient(WalletKitConfig config, std::filesystem::path sessionFile);

    /// Proposes a session, hands `showUri` what a wallet needs to find the proposal, and waits until one settles it.
    Task<> ConnectAsync(std::function<void(std::string)> showUri);

    /// Takes up the stored session. False if there is none, the wallet has ended it, or the relay cannot be reached.
    Task<bool> ResumeAsync();

    /// Forgets the session at once, whether taken up or only stored, and tells the wallet if it can.
    Task<> DisconnectAsync();

    /// The wallet's account on the foremost of the supported chains that it approved. None unless connected.
    std::optional<Account> CurrentAccount() const;

    /// Asks the connected wallet for a method of the chain's own protocol, such as "personal_sign".
    Task<JsonValue> RequestAsync(std::string chainId, std::string method, JsonValue params);

    Event<> OnAccountConnected;
    Event<> OnAccountDisconnected;

private:
    std::optional<Account> AccountOf(const Session& session) const;
    bool HasUsableSession() const;
    Task<> Settle(Key sharedKey);
    void Listen(std::unique_ptr<PeerChannel> channel);
    void Answer(const JsonValue& request);
    void Store() const;
    RelayClient::Answer Leave();
    void Forget();

    const WalletKitConfig _config;
    const std::filesystem::path _sessionFile;
    std::optional<Session> _session = Session::Load(_sessionFile);
    const Key _identity = _session ? _session->Identity : RandomKey();
    RelayClient _relay{_config.RelayUrl, _config.ProjectId, _identity};
    std::unique_ptr<PeerChannel> _channel;
    Subscription _requests;
    bool _isConnected = false;
};

} // namespace Brackenvow::Wallet
