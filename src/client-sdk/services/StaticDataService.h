/*
 * Declares the requests for the backend's tables as an interface, and the class that makes them.
 * `StaticDataService` takes its constructors and `_context` from `SdkService` and adds no state of
 * its own. Another table needs a pure virtual in the interface, an override in the class and a
 * definition that appends its path to `SelfUrlHost`.
 */
#pragma once

#include "client-sdk/services/SdkService.h"
#include "shared-data/progression/AccountLevelExperienceHelper.h"
#include "shared-data/progression/AccountRankHelper.h"
#include "shared-data/records/CreatureRecords.h"
#include "shared-data/records/DailyRecords.h"
#include "shared-data/records/EconomyRecords.h"

namespace Brackenvow::Sdk
{

/// The backend's tables, which need no sign-in.
class IStaticDataService : public ISdkService
{
public:
    virtual RequestPtr<std::vector<CreatureReshufflePriceDto>> GetReshufflePrices() const = 0;
    virtual RequestPtr<std::vector<AccountLevelInfo>> GetAccountLevels() const = 0;
    virtual RequestPtr<std::vector<AccountRankInfo>> GetAccountRanks() const = 0;
    virtual RequestPtr<std::vector<CreatureLevelDto>> GetCreatureLevels() const = 0;
    virtual RequestPtr<DailyRewardDto> GetDailyReward() const = 0;
    virtual RequestPtr<GameFeeDto> GetGameFee(GameRoomType gameType) const = 0;
};

class StaticDataService final : public SdkService<IStaticDataService>
{
public:
    // A path and not a host, despite the name. Each method formats it in front of a part that
    // starts with a slash, so it must not end in one.
    static constexpr std::string_view SelfUrlHost = "/api/app/staticdata";

    using SdkService::SdkService;

    RequestPtr<std::vector<CreatureReshufflePriceDto>> GetReshufflePrices() const override;
    RequestPtr<std::vector<AccountLevelInfo>> GetAccountLevels() const override;
    RequestPtr<std::vector<AccountRankInfo>> GetAccountRanks() const override;
    RequestPtr<std::vector<CreatureLevelDto>> GetCreatureLevels() const override;
    RequestPtr<DailyRewardDto> GetDailyReward() const override;
    RequestPtr<GameFeeDto> GetGameFee(GameRoomType gameType) const override;
};

} // namespace Brackenvow::Sdk
