#pragma once

#include "wallet/kit/IWalletKit.h"

#include <filesystem>

namespace Brackenvow::Wallet
{

class SignClient;

/// What the connect dialog has to show.
struct ModalState
{
    bool IsOpen = false;
    /// The deployment cannot use the relay, and the dialog says so.
    bool LacksProjectId = false;
    /// For the wallet to scan. Empty until the relay has answered. It holds a key: never log it.
    std::string PairingUri;
};

/// The kit that speaks WalletConnect. It reaches the relay only when the dialog is opened or a stored session is
/// asked for. The dialog closes when a wallet connects, declines or takes too long, and when the relay is lost.
class WalletKit : public IWalletKit
{
public:
    explicit WalletKit(std::filesystem::path sessionFile);
    ~WalletKit() override;

    Task<> InitializeAsync(WalletKitConfig config) final;
    bool IsInitialized() const final { return _isInitialized; }
    bool IsAccountConnected() const final { return !AccountAddress().empty(); }
    std::string AccountAddress() const final;
    Task<bool> TryResumeSessionAsync() final;
    Task<> DisconnectAsync() final;
    void OpenModal() final;
    void CloseModal() final;
    bool IsModalOpen() const final { return _modal.IsOpen; }
    IEvmService& Evm() final;

    const ModalState& Modal() const { return _modal; }

    Event<> OnModalChanged;
    /// The event's name. The kit sends it nowhere.
    Event<std::string_view> OnAnalyticsEvent;

protected:
    /// Calls `CreateSignClient`, then `Install`.
    virtual Task<> InitializeAsyncCore();

    SignClient& CreateSignClient();
    void Install(std::unique_ptr<IEvmService> evm);
    const Chain& HomeChain() const { return _config.SupportedChains.at(0); }

private:
    void RequireInitialized() const;
    Task<> Pair();

    const std::filesystem::path _sessionFile;
    WalletKitConfig _config;
    bool _isInitialized = false;
    ModalState _modal;
    std::unique_ptr<SignClient> _signClient;
    std::unique_ptr<IEvmService> _evm;
    Subscriptions _connectorEvents;
    Task<> _pairing;
};

} // namespace Brackenvow::Wallet
