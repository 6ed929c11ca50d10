#pragma once

#include "shared-data/progression/Progress.h"
#include "shared-data/records/Record.h"

namespace Brackenvow
{

struct AccountLevelInfo
{
    int Level = 0;
    int RequiredXp = 0; ///< the experience at which the level starts
    std::uint32_t Reward = 0;
};
BRACKENVOW_JSON_RECORD(AccountLevelInfo, "", (), (Level, RequiredXp, Reward))

/// The process's table of account levels, which is empty until a sign-in installs it. Any thread may call these.
namespace AccountLevelExperienceHelper
{

std::shared_ptr<const std::vector<AccountLevelInfo>> LevelInfo();
void SetLevelInfo(std::vector<AccountLevelInfo> table);
/// The built-in table.
std::vector<AccountLevelInfo> GetInitData();

/// 0 when no level has been reached.
int GetLevel(int requiredXp);
Progress<AccountLevelInfo> GetToNext(int requiredXp);
/// 0 for a level that the table lacks.
std::uint32_t GetReward(int accountLevel);

} // namespace AccountLevelExperienceHelper

} // namespace Brackenvow
