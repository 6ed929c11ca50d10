#pragma once

#include "shared-data/progression/Progress.h"
#include "shared-data/records/Record.h"

namespace Brackenvow
{

struct AccountRankInfo
{
    int RankPoints = 0; ///< the points at which the rank starts
    NullableString RankName;
    std::uint32_t CrystalReward = 0;
    std::uint32_t CoinReward = 0;
    int AccountXpReward = 0;
    int WinPoints = 0;
    int LossPoints = 0; ///< negative
};
BRACKENVOW_JSON_RECORD(AccountRankInfo, "", (),
                       (RankPoints, RankName, CrystalReward, CoinReward, AccountXpReward, WinPoints, LossPoints))

/// The process's table of ranks, which is empty until the backend's list arrives. Any thread may call these.
namespace AccountRankHelper
{

std::shared_ptr<const std::vector<AccountRankInfo>> RankInfo();
void SetRankInfo(std::vector<AccountRankInfo> table);
/// The built-in table.
std::vector<AccountRankInfo> GetInitData();

std::optional<AccountRankInfo> GetRank(int rankPoints);
/// -1 when no rank has been reached.
int GetRankIndex(int rankPoints);
Progress<AccountRankInfo> GetToNext(int rankPoints);

} // namespace AccountRankHelper

} // namespace Brackenvow
