/*
 * Fetches the backend's shared tables, on request and at each sign-in. A sign-in starts two
 * requests and counts them in `_tablesAwaited`, which falls by one as each ends, with data or with
 * a failure. The creature levels are kept here, while the ranks go to AccountRankHelper.
 */
#include "game/services/account/StaticDataService.h"

#include "client-sdk/GameClientManager.h"
#include "game/services/backend/BackendCalls.h"
#include "game/services/session/UserService.h"

namespace Brackenvow::SDKWrappers
{

void StaticDataService::Initialize()
{
    _signIns = Users.OnChangeAuthorized.Subscribe(this, &StaticDataService::OnChangeAuthorized);
}

void StaticDataService::OnChangeAuthorized(bool isAuthorized)
{
    if (!isAuthorized)
        return;

    const auto settle = [this] { --_tablesAwaited; };
    const auto storeRanks = [settle](const std::vector<AccountRankInfo>& ranks) {
        AccountRankHelper::SetRankInfo(ranks);
        settle();
    };
    // Added to rather than set, since a second sign-in may come while the first one's tables are
    // pending: 2 + 2 = 4, and loading ends after four answers.
    _tablesAwaited += 2;
    // `settle` is the failure handler too; otherwise a failed table would leave the count above 0
    // and `IsLoading` true for good.
    GetCreatureLevels({{}, [settle](const auto&) { settle(); }, settle});
    GetAccountRanks({{}, storeRanks, settle});
}

void StaticDataService::GetCreatureLevels(Reply<const std::vector<CreatureLevelDto>&> reply)
{
    const auto onLevels = [this, reply](const std::vector<CreatureLevelDto>& levels) {
        // Kept before the reply is answered, so its handler already finds the new table in
        // `CreatureLevels`.
        _creatureLevels = levels;
        reply(levels);
    };
    BackendCalls(Logger).Send(
        "StaticDataService: GetCreatureLevels:", Client().StaticDataService()->GetCreatureLevels(), onLevels,
        BackendCalls::FailureOf(reply));
}

// Only passes the ranks on; storing them is done by the handler that a sign-in supplies.
void StaticDataService::GetAccountRanks(Reply<const std::vector<AccountRankInfo>&> reply)
{
    BackendCalls(Logger).Send("StaticDataService: GetAccountRanks:", Client().StaticDataService()->GetAccountRanks(),
                              std::move(reply));
}

void StaticDataService::GetGameFee(GameRoomType type, Reply<const GameFeeDto&> reply)
{
    BackendCalls(Logger).Send("StaticDataService: GetGameFee:", Client().StaticDataService()->GetGameFee(type),
                              std::move(reply));
}

void StaticDataService::GetReshufflePrices(Reply<const std::vector<CreatureReshufflePriceDto>&> reply)
{
    BackendCalls(Logger).Send(
        "StaticDataService: GetReshufflePrices:", Client().StaticDataService()->GetReshufflePrices(), std::move(reply));
}

} // namespace Brackenvow::SDKWrappers
