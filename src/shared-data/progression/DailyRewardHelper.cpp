#include "shared-data/progression/DailyRewardHelper.h"

#include "shared-data/progression/DailyWaits.h"
#include "shared-data/progression/Published.h"

namespace Brackenvow::DailyRewardHelper
{

namespace
{

Published<DailyRewardDto>& Installed()
{
    static Published<DailyRewardDto> figures;
    return figures;
}

} // namespace

DailyRewardDto Figures()
{
    return *Installed().Get();
}

void SetFigures(DailyRewardDto figures)
{
    Installed().Set(figures);
}

DailyRewardDto GetInitData()
{
    return {.CrystalReward = 5, .MaxCrystalReward = 30};
}

Claim GetCrystalReward(DateTime lastClaimTime, DateTime utcNow, DailyRewardDto figures)
{
    const TimeSpan elapsed = utcNow - lastClaimTime;
    const std::int64_t days = elapsed / DailyWaits::Reward;
    if (days < 1)
        return {0, elapsed};

    // As on the server, the cap limits the figure for one day and not the sum.
    const auto [perDay, cap] = figures;
    return {perDay < cap ? days * perDay : cap, elapsed};
}

} // namespace Brackenvow::DailyRewardHelper
