#pragma once

#include "stand-in/tables/Tables.h"

namespace Brackenvow::StandIn
{

/// The abilities that a reshuffle has drawn. They stand until one is bought, so asking again draws no better ones.
struct ReshuffleOffer
{
    CreatureReshuffleType Type{};
    std::vector<std::string> AbilityIds;
};
BOOST_DESCRIBE_STRUCT(ReshuffleOffer, (), (Type, AbilityIds))

/// A row of the starters or of the tutorial, as it has grown in one account. Its Id is its own.
struct OwnedCreature : CreatureRow
{
    std::string RowId;
    float Health = 0;
    bool IsTutorial = false;
    std::vector<ReshuffleOffer> Offers;
};
BOOST_DESCRIBE_STRUCT(OwnedCreature, (CreatureRow), (RowId, Health, IsTutorial, Offers))

/// A stack of one product. It keeps its id when it runs out.
struct OwnedItem
{
    std::int64_t Id = 0;
    std::string ProductId;
    bool IsTutorial = false;
    std::uint32_t Count = 0;
};
BOOST_DESCRIBE_STRUCT(OwnedItem, (), (Id, ProductId, IsTutorial, Count))

/// Everything that the server keeps about one player.
struct Account
{
    static Account Open(const Tables& tables, std::string name, DateTime now);

    /// Throws a Refusal for a creature that is not this account's.
    OwnedCreature& Creature(std::string_view id);
    /// An empty one is added if there is none.
    OwnedItem& Stack(const std::string& productId, bool isTutorial = false);

    /// What no account could have come to under these tables, such as a negative balance or a level that they do not
    /// list: each field at fault, with its value. Empty if there is nothing.
    std::vector<std::string> FindFaults(const Tables& tables) const;

    std::string Id;
    std::string Name;
    /// A checksummed address, or empty.
    std::string WalletAddress;
    Decimal Crystals;
    /// Falls below zero by what has been spent of a linked wallet's coins: see `Purse`.
    Decimal Coins;
    /// For as long as no wallet's allowance takes its place.
    Decimal Allowance;
    /// What has been spent of a wallet's allowance, and how many transactions the wallet had sent by then.
    Decimal WalletAllowanceSpent;
    std::int64_t WalletTransactions = 0;
    AccountStatisticDto Statistic;
    /// A rank's prize is paid only the first time that it is reached.
    int BestRankPoints = 0;
    bool WasTutorialShown = false;
    bool WasTutorialPaid = false;
    /// What reshuffles of the tutorial's creatures have cost while its tour ran. The player keeps none of them, so it
    /// is given back when the tutorial is stored as shown. Absent while nothing is owed, as in accounts kept before.
    std::optional<Decimal> TourCoinsOwed;
    std::optional<Decimal> TourCrystalsOwed;
    std::optional<DateTime> LastDailyMission;
    DateTime LastDailyReward;
    DateTime LastVisit;
    std::vector<OwnedCreature> Creatures;
    std::vector<OwnedItem> Items;
    /// In the order of their numbers.
    std::vector<AccountChapterDto> Chapters;
};
BOOST_DESCRIBE_STRUCT(Account, (),
                      (Id, Name, WalletAddress, Crystals, Coins, Allowance, WalletAllowanceSpent, WalletTransactions,
                       Statistic, BestRankPoints, WasTutorialShown, WasTutorialPaid, TourCoinsOwed, TourCrystalsOwed,
                       LastDailyMission, LastDailyReward, LastVisit, Creatures, Items, Chapters))

} // namespace Brackenvow::StandIn
