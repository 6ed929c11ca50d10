/*
 * Carries an account's balances, statistics and chapter progress as plain data without logic.
 * AccountDto nests its statistics as an optional part, while chapters form a separate tree in
 * which AccountChapterDto holds a list of levels. The record macro under each struct names its
 * base and then only the members the struct adds itself.
 */
#pragma once

#include "shared-data/records/Record.h"

namespace Brackenvow
{

struct AccountStatisticDto : BaseDto
{
    std::uint32_t TotalEarnedCrystalInDailyMission = 0;
    std::uint32_t TotalEarnedCoinInDailyMission = 0;
    int GamesPlayed = 0;
    int GamesWon = 0;
    int GamesLost = 0;
    // Stored beside Level as a figure of its own; the record does not derive one from the other,
    // so code that changes the experience has to see to the level too.
    int LevelExperience = 0;
    int Level = 0;
    int RankPoints = 0;
    int Rank = 0;
};
BRACKENVOW_RECORD(AccountStatisticDto, "AccountStatistic", (BaseDto),
                  (TotalEarnedCrystalInDailyMission, TotalEarnedCoinInDailyMission, GamesPlayed, GamesWon, GamesLost,
                   LevelExperience, Level, RankPoints, Rank))

struct AccountDto : BaseDto
{
    NullableString Name;
    // Empty means that no statistics came with the account, which differs from statistics that are
    // all 0.
    std::optional<AccountStatisticDto> Statistic;
    // The balances are doubles, whereas the prices in CreatureLevelDto are Decimal, so a
    // comparison mixes two number types.
    double CrystalBalance = 0;
    double CoinBalance = 0;
    double AllowanceCoinBalance = 0; ///< coins that the player lets the game spend
    bool ShowTutorial = false;
    std::optional<DateTime> LastDailyMissionPlayedAt;
    // Unlike LastDailyMissionPlayedAt, this has no empty state, so a missing claim cannot be told
    // by testing for a value.
    DateTime LastDailyRewardClaimTime;
    DateTime LastVisitedAt;
};
BRACKENVOW_RECORD(AccountDto, "Account", (BaseDto),
                  (Name, Statistic, CrystalBalance, CoinBalance, AllowanceCoinBalance, ShowTutorial,
                   LastDailyMissionPlayedAt, LastDailyRewardClaimTime, LastVisitedAt))

struct AccountChapterLevelDto : BaseDto
{
    std::uint16_t Level = 0;
    std::uint16_t Stars = 0;
};
BRACKENVOW_RECORD(AccountChapterLevelDto, "AccountChapter", (BaseDto), (Level, Stars))

/// An account's progress in one chapter.
struct AccountChapterDto : BaseDto
{
    std::uint16_t Number = 0;
    std::vector<AccountChapterLevelDto> Levels;
};
BRACKENVOW_RECORD(AccountChapterDto, "AccountChapter", (BaseDto), (Number, Levels))

struct AccountChapterUpdateLevelDto
{
    // Flattens what AccountChapterDto nests: the chapter's number stands beside a single level and
    // its stars.
    std::uint16_t Number = 0;
    std::uint16_t Level = 0;
    std::uint16_t Stars = 0; ///< 0 to 3, which only the server checks
};
BRACKENVOW_RECORD(AccountChapterUpdateLevelDto, "AccountChapter", (), (Number, Level, Stars))

struct AccountChapterEditDto : BaseDto
{
    // Only the number of levels, without the list that AccountChapterDto holds.
    std::uint16_t CountOfLevels = 0;
};
BRACKENVOW_RECORD(AccountChapterEditDto, "AccountChapter", (BaseDto), (CountOfLevels))

} // namespace Brackenvow
