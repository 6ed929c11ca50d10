/*
 * Turns one day's set-up into the backend's record by drawing up to a party from each pool and
 * copying the reward ranges across. Pools are drawn at random, so two calls may give different
 * creatures.
 */
#include "game/foundation/campaign/DailyMissionSettings.h"

#include "base/Log.h"
#include "base/Saturate.h"
#include "shared-data/rules/Formation.h"

#include <fmt/core.h>

namespace Brackenvow
{

namespace
{
constexpr int PartySize = Formation::PartySize;
}

std::optional<DailyMissionEditDto> DailyMissionSettings::Dto::ToDto(std::uint32_t dayOfTheWeek) const
{
    std::vector<DailyMissionCreatureEditDto> creatures;
    for (const auto& [coins, pool] : CreaturePools)
        for (const AccountCreatureDtoWrapper& drawn : pool->GetRandomCreatures(PartySize))
            creatures.push_back({Saturate<std::uint32_t>(coins), drawn.CreatureRef.value().ToDto().Id});

    if (creatures.empty())
    {
        Log::Error(fmt::format("No creatures found for daily mission setup for day {0}", dayOfTheWeek));
        return std::nullopt;
    }
    return DailyMissionEditDto{
        .DayOfWeek = dayOfTheWeek,
        .Creatures = std::move(creatures),
        .HealthMultipliers = HealthMultipliers,
        .NumberOfCreatures = PartySize,
        .Environment = DailyMissionSetupEnvironmentDto{EnvironmentSceneName},
        .MinCoinsEarned = CoinRewardRange.Min,
        .MaxCoinsEarned = CoinRewardRange.Max,
        .MinCrystalsEarned = CrystalRewardRange.Min,
        .MaxCrystalsEarned = CrystalRewardRange.Max,
        .MinExperienceEarned = ExperienceRewardRange.Min,
        .MaxExperienceEarned = ExperienceRewardRange.Max,
    };
}

} // namespace Brackenvow
