#pragma once

#include "base/Reply.h"
#include "game/services/backend/ClientService.h"
#include "shared-data/records/AccountRecords.h"

namespace Brackenvow::SDKWrappers
{

/// Changes to the account itself. Each answers once the signed-in user has been refreshed too. If the server refuses
/// the change, the failure is reported; if it grants the change but the user cannot be fetched after it, nothing is.
class AccountService final : public ClientService
{
public:
    using ClientService::ClientService;

    void SetTutorialState(bool isFinished, Reply<const AccountDto&> reply = {});
    void ClaimDailyReward(Reply<const AccountDto&> reply);

    /// The last claim that the server granted to that user in this run. A user record that has not been fetched since
    /// may lack it.
    std::optional<DateTime> GrantedDailyRewardClaim(const std::string& userId) const;

private:
    std::function<void(const AccountDto&)> RefreshingUser(Reply<const AccountDto&> reply);

    struct Claim
    {
        std::string UserId;
        DateTime Time;
    };
    std::optional<Claim> _grantedClaim;
};

} // namespace Brackenvow::SDKWrappers
