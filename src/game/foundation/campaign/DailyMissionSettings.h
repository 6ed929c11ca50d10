#pragma once

#include "game/foundation/campaign/CreaturePool.h"
#include "shared-data/records/DailyRecords.h"

namespace Brackenvow
{

/// The daily missions of a week, as a designer sets them up for the backend. For authoring only.
struct DailyMissionSettings
{
    struct Dto
    {
        /// The backend's record, with creatures drawn afresh. None, and an error in the log, if no pool has any.
        std::optional<DailyMissionEditDto> ToDto(std::uint32_t dayOfTheWeek) const;

        ValueRangeInt CoinRewardRange;
        ValueRangeInt CrystalRewardRange;
        ValueRangeInt ExperienceRewardRange;
        std::string EnvironmentSceneName;
        /// By the coins that defeating one of the pool's creatures earns.
        OrderedMap<int, std::shared_ptr<CreaturePool>> CreaturePools;
        OrderedMap<std::uint32_t, float> HealthMultipliers;
    };

    /// Leaves exactly one set-up for each day.
    void OnValidate() { DailyMissionSetups.resize(7); }

    std::vector<Dto> DailyMissionSetups;
};

} // namespace Brackenvow
