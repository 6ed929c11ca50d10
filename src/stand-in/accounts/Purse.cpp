#include "stand-in/accounts/Purse.h"

#include "stand-in/Refusal.h"

namespace Brackenvow::StandIn
{

namespace
{

Decimal SpentSinceApproval(const Account& account, const TokenHoldings& wallet)
{
    return wallet.Transactions > account.WalletTransactions ? 0 : account.WalletAllowanceSpent;
}

TokenHoldings Spendable(const Account& account, const std::optional<TokenHoldings>& wallet)
{
    const Decimal balance = wallet ? account.Coins + wallet->Balance : account.Coins;
    const Decimal allowance = wallet ? wallet->Allowance - SpentSinceApproval(account, *wallet) : account.Allowance;
    return {std::max<Decimal>(balance, 0), std::max<Decimal>(allowance, 0)};
}

} // namespace

std::optional<TokenHoldings> Purse::WalletOf(const Account& account) const
{
    const auto address = Wallet::Address::Parse(account.WalletAddress);
    return _ledger && address ? std::optional(_ledger->HoldingsOf(*address)) : std::nullopt;
}

TokenHoldings Purse::CoinsOf(const Account& account) const
{
    return Spendable(account, WalletOf(account));
}

std::optional<std::string> Purse::TryPay(Account& account, const GameFeeDto& price) const
{
    const Decimal coins = price.CoinAmount.value_or(0);
    const Decimal crystals = price.CrystalAmount.value_or(0);
    const std::optional<TokenHoldings> wallet = WalletOf(account);
    const TokenHoldings held = Spendable(account, wallet);
    if (held.Balance < coins)
        return "Not enough coins.";
    if (held.Allowance < coins)
        return "The coin allowance is too low.";
    if (account.Crystals < crystals)
        return "Not enough crystals.";

    account.Coins -= coins;
    account.Crystals -= crystals;
    if (wallet)
    {
        account.WalletAllowanceSpent = SpentSinceApproval(account, *wallet) + coins;
        account.WalletTransactions = std::max(account.WalletTransactions, wallet->Transactions);
    }
    else
    {
        account.Allowance -= coins;
    }
    return std::nullopt;
}

void Purse::Pay(Account& account, const GameFeeDto& price) const
{
    if (const auto problem = TryPay(account, price))
        throw Refusal(HttpStatus::Conflict, *problem);
}

void Purse::Refund(Account& account, const GameFeeDto& price) const
{
    const Decimal coins = price.CoinAmount.value_or(0);
    account.Coins += coins;
    account.Crystals += price.CrystalAmount.value_or(0);
    if (const std::optional<TokenHoldings> wallet = WalletOf(account))
    {
        account.WalletAllowanceSpent = std::max<Decimal>(SpentSinceApproval(account, *wallet) - coins, 0);
        account.WalletTransactions = std::max(account.WalletTransactions, wallet->Transactions);
    }
    else
    {
        account.Allowance += coins;
    }
}

} // namespace Brackenvow::StandIn
