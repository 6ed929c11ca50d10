#pragma once

#include "shared-data/records/Records.h"
#include "shared-data/tables/ContentTables.h"

// The rows of the tables in content/tables/ that only the server reads.

namespace Brackenvow::StandIn
{

/// How many of each product, by its id.
using ItemCounts = OrderedMap<std::string, std::uint32_t>;

struct Prize
{
    int Experience = 0;
    std::uint32_t Crystals = 0;
    std::uint32_t Coins = 0;
    ItemCounts Items;
};
BOOST_DESCRIBE_STRUCT(Prize, (), (Experience, Crystals, Coins, Items))

/// What a game of one room type costs and pays.
struct RoomTerms
{
    GameRoomType Type{};
    GameFeeDto Fee;
    Prize Win;
    /// Not for one who leaves or is kicked.
    Prize Loss;
};
BOOST_DESCRIBE_STRUCT(RoomTerms, (), (Type, Fee, Win, Loss))

struct NewAccountRow
{
    std::vector<std::string> Names;
    int Crystals = 0;
    int Coins = 0;
    int Allowance = 0;
    ItemCounts Items;
    ItemCounts TutorialItems;
    /// The share of their health that some starters arrive with, so that there is somebody to heal.
    OrderedMap<std::string, float> HurtStarters;
};
BOOST_DESCRIBE_STRUCT(NewAccountRow, (), (Names, Crystals, Coins, Allowance, Items, TutorialItems, HurtStarters))

/// economy.json.
struct EconomyTable
{
    NewAccountRow NewAccount;
    /// No creature leaves a battle with less than this share of its health.
    float LeastHealthShare = 0;
    std::vector<RoomTerms> Rooms;
    /// Added to the prize of a campaign mission once for each mission before it.
    Prize MissionStep;
    std::vector<CreatureReshufflePriceDto> ReshufflePrices;
    std::vector<CreatureLevelDto> CreatureLevels;
};
BOOST_DESCRIBE_STRUCT(EconomyTable, (),
                      (NewAccount, LeastHealthShare, Rooms, MissionStep, ReshufflePrices, CreatureLevels))

/// Both ends are included.
struct AmountRange
{
    int Min = 0;
    int Max = 0;
};
BOOST_DESCRIBE_STRUCT(AmountRange, (), (Min, Max))

/// daily-missions.json is a list of these, from Sunday to Saturday.
struct DailyMissionRow
{
    std::string Id;
    std::string SceneName;
    BotDifficulty Difficulty{};
    std::uint32_t CoinsPerEnemy = 0;
    AmountRange Crystals;
    AmountRange Experience;
    /// Scales the enemies' health, by the account level from which each applies, in rising order.
    OrderedMap<std::uint32_t, float> HealthMultipliers;
    std::vector<CreatureRow> Enemies;
};
BOOST_DESCRIBE_STRUCT(DailyMissionRow, (),
                      (Id, SceneName, Difficulty, CoinsPerEnemy, Crystals, Experience, HealthMultipliers, Enemies))

} // namespace Brackenvow::StandIn
