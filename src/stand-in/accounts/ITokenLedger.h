#pragma once

#include "base/Decimal.h"
#include "wallet/ethereum/Address.h"

namespace Brackenvow::StandIn
{

/// In whole coins.
struct TokenHoldings
{
    Decimal Balance;
    Decimal Allowance;
    /// How many the wallet has sent. It grows with every approval, even with one that changes nothing.
    std::int64_t Transactions = 0;
};

/// What wallets hold of the game's token on a chain.
class ITokenLedger
{
public:
    virtual ~ITokenLedger() = default;

    /// Called on the server's one thread, so it must answer at once from what it last heard; zero if nothing yet.
    virtual TokenHoldings HoldingsOf(const Wallet::Address& owner) = 0;
};

} // namespace Brackenvow::StandIn
