#include "stand-in/backend/AccountDescriptions.h"

namespace Brackenvow::StandIn
{

AccountDto DescribeAccount(const Realm& realm, const Account& account)
{
    const TokenHoldings coins = realm.Money.CoinsOf(account);
    return {.Name = account.Name,
            .Statistic = account.Statistic,
            .CrystalBalance = account.Crystals.ToDouble(),
            .CoinBalance = coins.Balance.ToDouble(),
            .AllowanceCoinBalance = coins.Allowance.ToDouble(),
            .ShowTutorial = account.WasTutorialShown,
            .LastDailyMissionPlayedAt = account.LastDailyMission,
            .LastDailyRewardClaimTime = account.LastDailyReward,
            .LastVisitedAt = account.LastVisit};
}

CurrentUserDto DescribeUser(const Realm& realm, const Account& account)
{
    UserDto user{.Id = account.Id};
    user.SetRole(SystemRole::Client);
    return {user, DescribeAccount(realm, account), !account.WalletAddress.empty()};
}

StoreBuyResultDto DescribePurchase(const Realm& realm, const Account& account,
                                   const std::optional<std::string>& problem)
{
    const TokenHoldings coins = realm.Money.CoinsOf(account);
    return {.Success = !problem,
            .ErrMessage = problem ? NullableString(*problem) : NullableString(),
            .CrystalBalance = account.Crystals,
            .CoinBalance = coins.Balance,
            .AllowanceCoinBalance = coins.Allowance};
}

std::optional<AccountEquipmentItemDto> DescribeItem(const Tables& tables, const OwnedItem& item)
{
    const StoreProductDto* product = tables.FindProduct(item.ProductId);
    if (!product)
        return std::nullopt;
    return AccountEquipmentItemDto{.Id = item.Id,
                                   .ProductId = item.ProductId,
                                   .Product = *product,
                                   .ForTutorialMode = item.IsTutorial,
                                   .Count = item.Count};
}

} // namespace Brackenvow::StandIn
