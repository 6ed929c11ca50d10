#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/ui/SpendingGuard.h"
#include "game/services/session/UserService.h"
#include "game/services/sign-in/Web3ContractDataProvider.h"
#include "wallet/kit/IWalletKit.h"

namespace Brackenvow
{

/// Behind the allowance button: has the wallet approve a new allowance, then watches for the backend to notice.
/// Only the latest restore of any of them keeps watching. While the wallet has not answered, and for a moment after,
/// a press asks for nothing: a double tap asks the wallet once.
class RestoreCap final : public Component
{
public:
    void Restore();

    /// The owner greys the button meanwhile.
    bool IsBusy() const { return _approving && _approving->IsBusy(); }

    /// Refreshes the user every few seconds for two minutes.
    Task<> PingUserDataAsync(CancellationToken token);

private:
    void OnCreate() override;
    void OnDestroy() override;
    Task<> RestoreAsync();
    /// Until the wallet has answered, whatever the answer.
    Task<> ApproveAsync();

    Injected<Web3ContractDataProvider> _web3ContractData;
    Injected<SDKWrappers::UserService> _userService;
    Injected<Wallet::IWalletKit> _walletKit;
    Handle<SpendingGuard> _approving;
};

} // namespace Brackenvow
