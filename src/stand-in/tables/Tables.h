#pragma once

#include "shared-data/progression/AccountLevelExperienceHelper.h"
#include "shared-data/progression/AccountRankHelper.h"
#include "shared-data/rules/Formation.h"
#include "stand-in/tables/EconomyTables.h"

#include <algorithm>
#include <filesystem>

namespace Brackenvow::StandIn
{

/// A player brings no more creatures than the game has places for on their side.
inline constexpr std::size_t MaxPartySize = Formation::PartySize;
/// For one mission.
inline constexpr int MaxStars = 3;

/// The first row whose `key` is `value`, or null.
auto* FindRow(auto& rows, auto key, const auto& value)
{
    const auto row = std::ranges::find_if(rows, [&](const auto& each) { return each.*key == value; });
    return row == rows.end() ? nullptr : &*row;
}

/// Everything that a designer decides. It does not change while the server runs.
struct Tables
{
    /// Throws a JsonError that names the file at fault.
    static Tables Load(const std::filesystem::path& folder);

    const AbilityDto* FindAbility(std::string_view id) const { return FindRow(Abilities, &AbilityDto::Id, id); }
    const StoreProductDto* FindProduct(std::string_view id) const
    {
        return FindRow(Products, &StoreProductDto::Id, id);
    }
    const MissionRow* FindMission(int chapter, int level) const;
    /// Null for a number that is no room type.
    const RoomTerms* FindTerms(GameRoomType type) const { return FindRow(Economy.Rooms, &RoomTerms::Type, type); }
    const DailyMissionRow& DailyMissionAt(DateTime time) const;

    /// The creature's abilities, slot by slot. One that has since left the table is skipped.
    std::vector<CreatureAbilityDto> AbilitiesOf(const CreatureRow& creature) const;
    /// The same, as a room holds them: every room shares the texts and phases of each ability.
    std::vector<RoomPlayerCreatureAbilitySnapshotDto> AbilitySnapshotsOf(const CreatureRow& creature) const;

    const AccountLevelInfo& LevelAt(int experience) const;
    const AccountRankInfo& RankAt(int points) const;

    std::vector<AbilityDto> Abilities;
    std::vector<ChapterRow> Chapters;
    TutorialTable Tutorial;
    std::vector<CreatureRow> Starters;
    std::vector<StoreProductDto> Products;
    std::vector<DailyMissionRow> DailyMissions;
    EconomyTable Economy;
    std::vector<AccountLevelInfo> Levels = AccountLevelExperienceHelper::GetInitData();
    std::vector<AccountRankInfo> Ranks = AccountRankHelper::GetInitData();
    /// Of each ability, what every room holds of it alike. Load makes them from Abilities, so tables whose abilities
    /// have been edited are loaded again before they make rooms.
    std::vector<RoomPlayerCreatureAbilitySnapshotDto> AbilityDefinitions;
};

} // namespace Brackenvow::StandIn
