/*
 * Declares the account service and its HTTP implementation; the two operations return requests
 * whose answer is an AccountDto.
 */
#pragma once

#include "client-sdk/services/SdkService.h"
#include "shared-data/records/AccountRecords.h"

namespace Brackenvow::Sdk
{

/// The signed-in player's account.
class IAccountService : public ISdkService
{
public:
    virtual RequestPtr<AccountDto> SetTutorialStatus(bool isShowed) const = 0;
    // Takes no arguments: the request names neither the reward nor the day, so the backend decides
    // both.
    virtual RequestPtr<AccountDto> ClaimDailyReward() const = 0;
};

class AccountService final : public SdkService<IAccountService>
{
public:
    static constexpr std::string_view SelfUrlHost = "/api/app/account";

    using SdkService::SdkService;

    RequestPtr<AccountDto> SetTutorialStatus(bool isShowed) const override;
    RequestPtr<AccountDto> ClaimDailyReward() const override;
};

} // namespace Brackenvow::Sdk
