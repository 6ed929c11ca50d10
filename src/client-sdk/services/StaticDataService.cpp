/*
 * Builds one GET request per table and hands it back as a `RequestPtr` typed for that table's
 * answer. Each method makes a short-lived `HttpHelper` from the inherited `_context` and joins
 * `SelfUrlHost` with the endpoint's path. Nothing is kept here between calls, so asking twice goes
 * through `Send` twice.
 */
#include "client-sdk/services/StaticDataService.h"

#include "client-sdk/http/HttpHelper.h"

#include <fmt/format.h>

namespace Brackenvow::Sdk
{

using enum HttpRequestType;

RequestPtr<std::vector<CreatureReshufflePriceDto>> StaticDataService::GetReshufflePrices() const
{
    return HttpHelper(_context).Send<std::vector<CreatureReshufflePriceDto>>(
        GET, fmt::format("{}/reshuffle-prices", SelfUrlHost));
}

RequestPtr<std::vector<AccountLevelInfo>> StaticDataService::GetAccountLevels() const
{
    return HttpHelper(_context).Send<std::vector<AccountLevelInfo>>(GET, fmt::format("{}/account-levels", SelfUrlHost));
}

RequestPtr<std::vector<AccountRankInfo>> StaticDataService::GetAccountRanks() const
{
    return HttpHelper(_context).Send<std::vector<AccountRankInfo>>(GET, fmt::format("{}/account-ranks", SelfUrlHost));
}

RequestPtr<std::vector<CreatureLevelDto>> StaticDataService::GetCreatureLevels() const
{
    return HttpHelper(_context).Send<std::vector<CreatureLevelDto>>(GET,
                                                                    fmt::format("{}/creature-levels", SelfUrlHost));
}

RequestPtr<DailyRewardDto> StaticDataService::GetDailyReward() const
{
    return HttpHelper(_context).Send<DailyRewardDto>(GET, fmt::format("{}/daily-reward", SelfUrlHost));
}

RequestPtr<GameFeeDto> StaticDataService::GetGameFee(GameRoomType gameType) const
{
    // The enumerator's name goes into the path as `EnumName` spells it, so a different spelling
    // asks for a different path.
    return HttpHelper(_context).Send<GameFeeDto>(GET, fmt::format("{}/game/{}/fee", SelfUrlHost, EnumName(gameType)));
}

} // namespace Brackenvow::Sdk
