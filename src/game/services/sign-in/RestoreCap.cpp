/*
 * Sends an allowance approval through the wallet, then asks for the current user at intervals.
 * Restore takes the guard, replaces the cancellation source shared through pingCts and starts the
 * routine. ApproveAsync gives the guard back before the polling begins, whether the approval went
 * through or threw, so a new press can be accepted while an earlier poll still runs.
 */
#include "game/services/sign-in/RestoreCap.h"

#include "base/Waits.h"
#include "engine/scene/GameObject.h"

namespace Brackenvow
{

namespace
{

constexpr int AllowanceTokens = 100;
constexpr int SecondsBetweenRefreshes = 5;
constexpr int SecondsOfRefreshing = 120;

std::optional<CancellationSource> pingCts;

} // namespace

void RestoreCap::OnCreate()
{
    _approving = GetObject().AddComponent<SpendingGuard>();
}

void RestoreCap::Restore()
{
    if (!_approving->TryBegin())
        return;
    pingCts.emplace();
    StartRoutine(RestoreAsync());
}

Task<> RestoreCap::ApproveAsync()
{
    try
    {
        const auto contract = _web3ContractData->Web3ContractData();
        if (!contract)
            throw std::runtime_error("There is no token contract. Add the Web3ContractData file of this server type.");
        co_await contract->ApproveLimitAsync(_walletKit->Evm(), Wallet::ToWei(AllowanceTokens));
    }
    catch (...)
    {
        _approving->End();
        throw;
    }
    _approving->End();
}

Task<> RestoreCap::RestoreAsync()
{
    try
    {
        co_await ApproveAsync();
        // OnDestroy may have emptied the source while the approval was pending, and then there is
        // no token to take.
        if (!pingCts)
            throw OperationCanceled();
        co_await PingUserDataAsync(pingCts->Token());
    }
    catch (const OperationCanceled&)
    {
        Log::Info("Restore operation was cancelled");
    }
}

Task<> RestoreCap::PingUserDataAsync(CancellationToken token)
{
    // At most 120 / 5 = 24 passes. Each waits before it asks, so the first refresh comes after
    // five seconds.
    for (int elapsed = 0; elapsed < SecondsOfRefreshing && !token.IsCancellationRequested();
         elapsed += SecondsBetweenRefreshes)
    {
        co_await Delay(SecondsBetweenRefreshes, token);
        _userService->GetCurrent();
    }
}

void RestoreCap::OnDestroy()
{
    pingCts.reset();
}

} // namespace Brackenvow
