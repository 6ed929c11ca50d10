/*
 * Issues texts for wallets to sign and redeems them, keeping those outstanding in `_issued`,
 * oldest first.
 */
#include "stand-in/backend/Nonces.h"

#include "stand-in/accounts/Secrets.h"

#include <algorithm>

namespace Brackenvow::StandIn
{

namespace
{

constexpr std::chrono::minutes Lifetime{10};
/// Anybody may ask for one, so their number is bounded.
constexpr std::size_t MaxIssued = 4096;

} // namespace

std::string Nonces::Issue(const Wallet::Address& wallet, DateTime now)
{
    // Drops the oldest to make room.
    if (_issued.size() == MaxIssued)
        _issued.pop_front();
    _issued.push_back({wallet, "Sign in to Brackenvow. Nonce: " + NewSecret(), now + Lifetime});
    return _issued.back().Text;
}

bool Nonces::Redeem(const Wallet::Address& wallet, const std::string& nonce, DateTime now)
{
    // Erasing the match makes a nonce good once. At exactly ten minutes it is already too old.
    return std::erase_if(_issued, [&](const Entry& entry) {
               return entry.Owner == wallet && entry.Text == nonce && now < entry.Expiry;
           }) > 0;
}

} // namespace Brackenvow::StandIn
