#pragma once

#include "shared-data/records/DailyRecords.h"

namespace Brackenvow::DailyRewardHelper
{

// The process's daily-reward figures, which are 0 until a sign-in installs them. Any thread may call these.

DailyRewardDto Figures();
void SetFigures(DailyRewardDto figures);
/// The built-in figures.
DailyRewardDto GetInitData();

struct Claim
{
    Decimal Reward;
    TimeSpan Elapsed{}; ///< since the last claim; negative when that lies ahead
};

/// The crystals that can be claimed at `utcNow`.
Claim GetCrystalReward(DateTime lastClaimTime, DateTime utcNow, DailyRewardDto figures = Figures());

} // namespace Brackenvow::DailyRewardHelper
