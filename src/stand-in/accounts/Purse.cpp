#include "stand-in/accounts/Purse.h"

#include "stand-in/Refusal.h"

namespace Brackenvow::StandIn
{

TokenHoldings Purse::CoinsOf(const Account& account) const
{
    const auto address = Wallet::Address::Parse(account.WalletAddress);
    const TokenHoldings held = _ledger && address ? _ledger->HoldingsOf(*address) : TokenHoldings();
    return {std::max<Decimal>(account.Coins + held.Balance, 0),
            std::max<Decimal>(account.Allowance + held.Allowance, 0)};
}

std::optional<std::string> Purse::TryPay(Account& account, const GameFeeDto& price) const
{
    const Decimal coins = price.CoinAmount.value_or(0);
    const Decimal crystals = price.CrystalAmount.value_or(0);
    const TokenHoldings held = CoinsOf(account);
    if (held.Balance < coins)
        return "Not enough coins.";
    if (held.Allowance < coins)
        return "The coin allowance is too low.";
    if (account.Crystals < crystals)
        return "Not enough crystals.";

    account.Coins -= coins;
    account.Allowance -= coins;
    account.Crystals -= crystals;
    return std::nullopt;
}

void Purse::Pay(Account& account, const GameFeeDto& price) const
{
    if (const auto problem = TryPay(account, price))
        throw Refusal(HttpStatus::Conflict, *problem);
}

} // namespace Brackenvow::StandIn
