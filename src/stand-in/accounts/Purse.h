#pragma once

#include "stand-in/accounts/Account.h"
#include "stand-in/accounts/ITokenLedger.h"

namespace Brackenvow::StandIn
{

/// What an account can spend: its own balances, and on top of them what its wallet holds. The stand-in sends no
/// transactions, so every spend is booked against the account's own.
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

private:
    std::shared_ptr<ITokenLedger> _ledger;
};

} // namespace Brackenvow::StandIn
