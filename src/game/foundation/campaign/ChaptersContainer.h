#pragma once

#include "game/foundation/mirrors/CreatureMirrors.h"
#include "shared-data/tables/ContentTables.h"

namespace Brackenvow
{

BOOST_DEFINE_ENUM_CLASS(MissionState, Locked, Current, Completed)

/// One mission. The chapter screen writes the account's progress into `Stars` and `State`.
struct MissionData
{
    std::uint16_t Level = 0;
    /// A key of the string table.
    std::string MissionName;
    std::uint16_t Stars = 0;
    MissionState State = MissionState::Locked;
    BotDifficulty Difficulty = BotDifficulty::Easy;
    std::vector<AccountCreatureDtoWrapper> EnemyCreatureInitializations;

    // A designer's scratch space, which the game does not read.
    std::vector<CreatureDto> EnemyCreatureDto;
    std::string EnemyJson;
    std::string MissionJson;
};

/// One chapter. The chapter screen writes the account's progress into `Stars` and `IsLocked`.
struct ChapterData
{
    /// Null if the chapter has no such mission.
    std::shared_ptr<MissionData> FindMission(int level) const;

    /// Counted from 0.
    std::uint16_t Number = 0;
    /// A key of the string table.
    std::string ChapterName;
    std::string ChapterLevelEnvironment;
    std::string ChapterIconId;
    int Stars = 0;
    std::vector<std::shared_ptr<MissionData>> Missions;
    bool IsLocked = false;
};

/// The campaign. Screens and the current match share its chapters and missions. The project scope owns it.
struct ChaptersContainer
{
    /// Null if there is no such chapter.
    std::shared_ptr<ChapterData> FindChapter(int number) const;

    AbilitiesExporter Abilities;
    std::vector<std::shared_ptr<ChapterData>> Chapters;
    std::shared_ptr<ChapterData> SelectedChapter;
    std::shared_ptr<MissionData> SelectedMission;
};

} // namespace Brackenvow
