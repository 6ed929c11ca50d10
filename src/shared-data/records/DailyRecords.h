/*
 * Holds the data of daily missions and of the daily reward, without logic. A mission comes in a
 * full form and an authoring form with nearly the same members, so a change to one usually
 * concerns the other. DailyRewardDto stands apart and supplies the two figures from which
 * DailyRewardHelper computes a claim.
 */
#pragma once

#include "shared-data/records/Record.h"

namespace Brackenvow
{

struct DailyMissionCreatureDto : BaseDto
{
    std::uint32_t EarnedCoin = 0;
    NullableString CreatureId;
};
BRACKENVOW_JSON_RECORD(DailyMissionCreatureDto, "DailyMission", (BaseDto), (EarnedCoin, CreatureId))

struct DailyMissionSetupEnvironmentDto
{
    NullableString SceneName;
};
BRACKENVOW_RECORD(DailyMissionSetupEnvironmentDto, "DailyMission", (), (SceneName))

struct DailyMissionDto : BaseDto
{
    NullableString Id;
    // The type sets no range, so a value beyond a week's seven days fits as well.
    std::uint32_t DayOfWeek = 0;
    // An absent list and an empty one are different states; check for a value before iterating.
    std::optional<std::vector<DailyMissionCreatureDto>> Creatures;
    std::optional<OrderedMap<std::uint32_t, float>> HealthMultipliers;
    int NumberOfCreatures = 0;
    std::optional<DailyMissionSetupEnvironmentDto> Environment;
    // Each of these six bounds is optional on its own, so a minimum may come without its maximum,
    // and the record does not enforce their order.
    std::optional<int> MinCoinsEarned;
    std::optional<int> MaxCoinsEarned;
    std::optional<int> MinCrystalsEarned;
    std::optional<int> MaxCrystalsEarned;
    std::optional<int> MinExperienceEarned;
    std::optional<int> MaxExperienceEarned;
};
BRACKENVOW_JSON_RECORD(DailyMissionDto, "DailyMission", (BaseDto),
                       (Id, DayOfWeek, Creatures, HealthMultipliers, NumberOfCreatures, Environment, MinCoinsEarned,
                        MaxCoinsEarned, MinCrystalsEarned, MaxCrystalsEarned, MinExperienceEarned, MaxExperienceEarned))

struct DailyMissionCreatureEditDto
{
    std::uint32_t EarnedCoin = 0;
    NullableString CreatureId;
};
BRACKENVOW_JSON_RECORD(DailyMissionCreatureEditDto, "DailyMission", (), (EarnedCoin, CreatureId))

/// The authoring form of a daily mission.
struct DailyMissionEditDto
{
    // This form has neither an Id nor the BaseDto part, so it cannot say by itself which mission
    // it belongs to.
    std::uint32_t DayOfWeek = 0;
    // The entries are a separate type without BaseDto, so a list from DailyMissionDto has to be
    // converted member by member.
    std::optional<std::vector<DailyMissionCreatureEditDto>> Creatures;
    std::optional<OrderedMap<std::uint32_t, float>> HealthMultipliers;
    int NumberOfCreatures = 0;
    std::optional<DailyMissionSetupEnvironmentDto> Environment;
    std::optional<int> MinCoinsEarned;
    std::optional<int> MaxCoinsEarned;
    std::optional<int> MinCrystalsEarned;
    std::optional<int> MaxCrystalsEarned;
    std::optional<int> MinExperienceEarned;
    std::optional<int> MaxExperienceEarned;
};
BRACKENVOW_RECORD(DailyMissionEditDto, "DailyMission", (),
                  (DayOfWeek, Creatures, HealthMultipliers, NumberOfCreatures, Environment, MinCoinsEarned,
                   MaxCoinsEarned, MinCrystalsEarned, MaxCrystalsEarned, MinExperienceEarned, MaxExperienceEarned))

struct DailyMissionFilterDto
{
};
BRACKENVOW_JSON_RECORD(DailyMissionFilterDto, "DailyMission", (), ())

struct DailyRewardDto
{
    // GetCrystalReward unpacks the record by position as perDay and cap. Swapping the two members
    // would still compile but exchange their roles, and a third member would break that binding.
    int CrystalReward = 0; ///< for each day since the last claim
    // Takes effect only when CrystalReward is not below it: 5 with a cap of 30 gives 50 after ten
    // days, while 40 with that cap gives 30 after one day or ten.
    int MaxCrystalReward = 0;
};
BRACKENVOW_RECORD(DailyRewardDto, "DailyReward", (), (CrystalReward, MaxCrystalReward))

} // namespace Brackenvow
