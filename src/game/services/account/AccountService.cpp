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
    if (const auto account = IfSignedIn(&Sdk::GameClientManager::AccountService))
        BackendCalls(Logger).Send("AccountService: ClaimDailyReward:", account->ClaimDailyReward(),
                                  RefreshingUser(reply), BackendCalls::FailureOf(reply));
}

std::function<void(const AccountDto&)> AccountService::RefreshingUser(Reply<const AccountDto&> reply)
{
    return [this, reply](const AccountDto& account) {
        Users.GetCurrent(
            {{}, [reply, account](const CurrentUserDto&) { reply(account); }, BackendCalls::FailureOf(reply)});
    };
}

} // namespace Brackenvow::SDKWrappers
