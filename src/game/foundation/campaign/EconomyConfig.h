/*
 * Plain settings that build on one another: a price in crystals and coins, the same with
 * experience added, and larger sets of rewards, fees and potions made from these.
 */
#pragma once

#include "shared-data/records/Record.h"

// What a designer prepares for the backend. The game reads none of it: its prices and rewards come from there.
namespace Brackenvow
{

// Each amount has its own flag, and nothing here links the two: setting Coins to 50 leaves
// HasCoins false until it is set as well.
struct PriceConfig
{
    bool HasCrystals = false;
    int Crystals = 0;
    bool HasCoins = false;
    int Coins = 0;
};

struct PriceWithExpConfig : PriceConfig
{
    bool HasExperience = false;
    int Experience = 0;
};

struct StarBasedPriceConfig
{
    PriceWithExpConfig OneStar, TwoStar, ThreeStar;
};

struct PotionConfig
{
    // Looks only at the "en" entry, so a potion named in other languages alone is called "Potion".
    std::string GetPotionName() const { return PotionNames.contains("en") ? PotionNames.at("en") : "Potion"; }

    std::string Id;
    std::string IconId;
    StringMap PotionNames;
    StringMap Descriptions;
    int HealAmount = 0;
    PriceConfig PotionPrice;
};

struct GameConfig
{
    StarBasedPriceConfig PveMissionReward;
    PriceWithExpConfig PveChapterReward, PvpRegularWinReward, PvpRankedWinReward, PvpRankedLoseReward;
    PriceConfig PvpRankedEntryFee, PvpRankedPlatformWinnerFee;
    PriceWithExpConfig WoodenRankReward, BronzeRankReward, SilverRankReward, GoldRankReward, PlatinumRankReward,
        DiamondRankReward;
    PriceConfig RegularReshuffle, PremiumReshuffle;
    PriceConfig CreatureLevelUp1, CreatureLevelUp2, CreatureLevelUp3, CreatureLevelUp4, CreatureLevelUp5,
        CreatureLevelUp6, CreatureLevelUp7, CreatureLevelUp8, CreatureLevelUp9;
};

struct TokenomicsConfig
{
};

struct EnvConfig
{
    std::vector<std::string> DevelopmentKeys;
    std::vector<std::string> ProductionKeys;
};

} // namespace Brackenvow
