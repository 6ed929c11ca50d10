#pragma once

#include "base/DateTime.h"
#include "wallet/ethereum/Address.h"

#include <deque>

namespace Brackenvow::StandIn
{

/// The texts that wallets have been asked to sign. Each is good once, for one wallet, for a few minutes.
class Nonces
{
public:
    std::string Issue(const Wallet::Address& wallet, DateTime now);

    /// Whether the nonce was good. It no longer is.
    bool Redeem(const Wallet::Address& wallet, const std::string& nonce, DateTime now);

private:
    struct Entry
    {
        Wallet::Address Owner;
        std::string Text;
        DateTime Expiry;
    };

    std::deque<Entry> _issued;
};

} // namespace Brackenvow::StandIn
