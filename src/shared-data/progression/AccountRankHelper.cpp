/*
 * Finds an account's rank, its index and the next rank from the points, using a process-wide table
 * that SetRankInfo replaces whole. GetRank goes through GetToNext, so both agree on the current
 * rank. While the table is empty, the results are empty or -1.
 */
#include "shared-data/progression/AccountRankHelper.h"

#include "shared-data/progression/Published.h"

namespace Brackenvow::AccountRankHelper
{

namespace
{

using Table = std::vector<AccountRankInfo>;

// The threshold of the last built-in rank; from there on GetToNext gives no Next.
constexpr int TopRankPoints = 1500;

Published<Table>& Installed()
{
    static Published<Table> table;
    return table;
}

const AccountRankInfo* RankIn(const Table& table, int rankPoints)
{
    return LastReached(table, &AccountRankInfo::RankPoints, rankPoints);
}

} // namespace

std::shared_ptr<const Table> RankInfo()
{
    return Installed().Get();
}

void SetRankInfo(Table table)
{
    Installed().Set(std::move(table));
}

Table GetInitData()
{
    return {
        {0, "Wooden", 1000, 2, 500, 25, -25},          {100, "Bronze", 2000, 4, 1000, 25, -25},
        {300, "Silver", 3000, 6, 1500, 25, -25},       {600, "Gold", 5000, 10, 2000, 50, -50},
        {1000, "Platinum", 8000, 15, 2500, 100, -100}, {1500, "Diamond", 10000, 20, 3000, 150, -150},
    };
}

std::optional<AccountRankInfo> GetRank(int rankPoints)
{
    return GetToNext(rankPoints).Current;
}

int GetRankIndex(int rankPoints)
{
    const auto table = RankInfo();
    const AccountRankInfo* rank = RankIn(*table, rankPoints);
    // The pointer distance within the vector is the index: 650 points reach Gold at 600, row 3 of
    // the built-in table.
    return rank ? static_cast<int>(rank - table->data()) : -1;
}

Progress<AccountRankInfo> GetToNext(int rankPoints)
{
    const auto table = RankInfo();
    return ProgressFrom(*table, RankIn(*table, rankPoints), &AccountRankInfo::RankPoints, TopRankPoints);
}

} // namespace Brackenvow::AccountRankHelper
