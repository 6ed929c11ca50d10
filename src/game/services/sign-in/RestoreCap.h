#pragma once

#include "engine/scene/Component.h"
#include "game/services/session/UserService.h"
#include "game/services/sign-in/Web3ContractDataProvider.h"
#include "wallet/kit/IWalletKit.h"

namespace Brackenvow
{

/// Behind the allowance button: has the wallet approve a new allowance, then watches for the backend to notice.
/// Only the latest restore of any of them keeps watching.
class RestoreCap final : public Component
{
public:
    void Restore();

    /// Refreshes the user every few seconds for two minutes.
    Task<> PingUserDataAsync(CancellationToken token);

private:
    void OnDestroy() override;
    Task<> RestoreAsync();

    Injected<Web3ContractDataProvider> _web3ContractData;
    Injected<SDKWrappers::UserService> _userService;
    Injected<Wallet::IWalletKit> _walletKit;
};

} // namespace Brackenvow
