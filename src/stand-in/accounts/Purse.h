#pragma once

#include "stand-in/accounts/Account.h"
#include "stand-in/accounts/ITokenLedger.h"

namespace Brackenvow::StandIn
{

/// What an account can spend. Where there is a ledger, a linked wallet's coins come on top of the account's own, and
/// its allowance takes the place of the account's.
///
/// The stand-in sends no transactions, so a spend changes nothing on the chain and is booked in the account. It counts
/// against the wallet's allowance until the wallet's next transaction, which is how an approval restores it.
class Purse
{
public:
    /// `ledger` may be null.
    explicit Purse(std::shared_ptr<ITokenLedger> ledger) : _ledger(std::move(ledger)) {}

    TokenHoldings CoinsOf(const Account& account) const;

    /// Takes the price, or gives the reason why not and takes nothing.
    [[nodiscard]] std::optional<std::string> TryPay(Account& account, const GameFeeDto& price) const;

    /// Takes the price, or throws a Refusal.
    void Pay(Account& account, const GameFeeDto& price) const;

    /// Gives back what a payment took, to where it took it from. A wallet's allowance is given back only as far as it
    /// still counts what was spent: an approval since then has restored it already.
    void Refund(Account& account, const GameFeeDto& price) const;

private:
    std::optional<TokenHoldings> WalletOf(const Account& account) const;

    std::shared_ptr<ITokenLedger> _ledger;
};

} // namespace Brackenvow::StandIn
