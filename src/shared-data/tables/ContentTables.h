#pragma once

#include "shared-data/records/CreatureRecords.h"

// The rows of the tables in content/tables/ that both the game and the stand-in server read.
namespace Brackenvow
{

BOOST_DEFINE_ENUM_CLASS(BotDifficulty, Easy, Normal, Hard, Extreme)

/// An authored creature.
struct CreatureRow
{
    std::string Id;
    CreatureType Type{};
    RarityType Rarity{};
    float Level = 0;
    float HealthMax = 0;
    PartMap Parts;
    /// Ids from abilities.json, slot by slot.
    std::vector<std::string> Abilities;
};
BOOST_DESCRIBE_STRUCT(CreatureRow, (), (Id, Type, Rarity, Level, HealthMax, Parts, Abilities))

struct MissionRow
{
    std::uint16_t Level = 0;
    /// A key of the string table.
    std::string MissionName;
    BotDifficulty Difficulty{};
    std::vector<CreatureRow> Enemies;
};
BOOST_DESCRIBE_STRUCT(MissionRow, (), (Level, MissionName, Difficulty, Enemies))

/// chapters.json is a list of these.
struct ChapterRow
{
    std::uint16_t Number = 0;
    /// A key of the string table.
    std::string ChapterName;
    std::string ChapterLevelEnvironment;
    std::string ChapterIconId;
    std::vector<MissionRow> Missions;
};
BOOST_DESCRIBE_STRUCT(ChapterRow, (), (Number, ChapterName, ChapterLevelEnvironment, ChapterIconId, Missions))

/// tutorial.json: the two parties of the tutorial's battle.
struct TutorialTable
{
    std::vector<CreatureRow> PlayerCreatures;
    std::vector<CreatureRow> EnemyCreatures;
};
BOOST_DESCRIBE_STRUCT(TutorialTable, (), (PlayerCreatures, EnemyCreatures))

} // namespace Brackenvow
