#pragma once

#include "base/Event.h"
#include "wallet/kit/IEvmService.h"
#include "wallet/kit/WalletKitConfig.h"

namespace Brackenvow::Wallet
{

/// The game's connection to a player's crypto wallet. The project scope owns it. Main thread only.
class IWalletKit
{
public:
    virtual ~IWalletKit() = default;

    /// Needs neither a network nor a project id.
    virtual Task<> InitializeAsync(WalletKitConfig config) = 0;
    virtual bool IsInitialized() const = 0;

    virtual bool IsAccountConnected() const = 0;
    /// As the wallet spells it. Empty while none is connected.
    virtual std::string AccountAddress() const = 0;

    /// Whether an earlier run's session could be taken up again.
    virtual Task<bool> TryResumeSessionAsync() = 0;
    virtual Task<> DisconnectAsync() = 0;

    /// The connect dialog, which closes by itself when an account connects.
    virtual void OpenModal() = 0;
    virtual void CloseModal() = 0;
    virtual bool IsModalOpen() const = 0;

    virtual IEvmService& Evm() = 0;

    Event<> OnInitialized;
    Event<bool> OnModalOpenStateChanged;
};

} // namespace Brackenvow::Wallet
