#pragma once

#include "base/Reply.h"
#include "game/services/backend/ClientService.h"
#include "shared-data/records/AccountRecords.h"

namespace Brackenvow::SDKWrappers
{

/// Changes to the account itself. Each answers once the signed-in user has been refreshed too.
class AccountService final : public ClientService
{
public:
    using ClientService::ClientService;

    void SetTutorialState(bool isFinished, Reply<const AccountDto&> reply = {});
    void ClaimDailyReward(Reply<const AccountDto&> reply);

private:
    std::function<void(const AccountDto&)> RefreshingUser(Reply<const AccountDto&> reply);
};

} // namespace Brackenvow::SDKWrappers
