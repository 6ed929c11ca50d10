/*
 * Sends changes of the account to the backend and holds back each successful answer until the
 * signed-in user has been fetched again. Both changes share RefreshingUser for this, while a
 * refusal goes straight to the reply's failure handler. A granted daily claim is also remembered
 * here, before that fetch starts.
 */
#include "game/services/account/AccountService.h"

#include "client-sdk/GameClientManager.h"
#include "game/services/backend/BackendCalls.h"
#include "game/services/session/UserService.h"

namespace Brackenvow::SDKWrappers
{

void AccountService::SetTutorialState(bool isFinished, Reply<const AccountDto&> reply)
{
    if (const auto account = IfSignedIn(&Sdk::GameClientManager::AccountService))
        BackendCalls(Logger).Send("AccountService: SetTutorialState:", account->SetTutorialStatus(isFinished),
                                  RefreshingUser(reply), BackendCalls::FailureOf(reply));
}

void AccountService::ClaimDailyReward(Reply<const AccountDto&> reply)
{
    const auto account = IfSignedIn(&Sdk::GameClientManager::AccountService);
    if (!account)
        return;
    // The user id is copied now, because another user may be signed in by the time the answer
    // comes.
    const auto onClaimed = [this, userId = std::string(Users.User()->Id),
                            refresh = RefreshingUser(reply)](const AccountDto& granted) {
        // Stored before the refresh, so the claim is known even if fetching the user then fails.
        _grantedClaim = Claim{userId, granted.LastDailyRewardClaimTime};
        refresh(granted);
    };
    BackendCalls(Logger).Send("AccountService: ClaimDailyReward:", account->ClaimDailyReward(), onClaimed,
                              BackendCalls::FailureOf(reply));
}

std::optional<DateTime> AccountService::GrantedDailyRewardClaim(const std::string& userId) const
{
    // A claim granted to a different user counts as none.
    return _grantedClaim && _grantedClaim->UserId == userId ? std::optional(_grantedClaim->Time) : std::nullopt;
}

std::function<void(const AccountDto&)> AccountService::RefreshingUser(Reply<const AccountDto&> reply)
{
    // A user that cannot be fetched is logged by the user service, and then neither the answer nor a failure comes.
    return [this, reply](const AccountDto& account) {
        Users.GetCurrent({{}, [reply, account](const CurrentUserDto&) { reply(account); }});
    };
}

} // namespace Brackenvow::SDKWrappers
