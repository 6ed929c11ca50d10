#pragma once

#include "base/BackgroundThread.h"
#include "stand-in/accounts/ITokenLedger.h"
#include "wallet/ethereum/ChainNode.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

namespace Brackenvow::StandIn
{

/// Reads a token of 18 decimal places from a chain's node, on a thread of its own. Each question is answered with the
/// last reading and orders a new one, and a node that fails leaves the last reading as it is. Any thread may ask.
class ChainLedger final : public ITokenLedger
{
public:
    /// `spender` is whom the wallets approve.
    ChainLedger(std::string rpcUrl, const Wallet::Address& token, const Wallet::Address& spender);

    TokenHoldings HoldingsOf(const Wallet::Address& owner) override;

private:
    void Watch(const CancellationToken& ending);
    std::set<Wallet::Address> AwaitWanted(const CancellationToken& ending);
    TokenHoldings Read(const std::string& owner, const CancellationToken& ending) const;

    const Wallet::ChainNode _node;
    const std::string _token;
    const std::string _spender;
    std::mutex _mutex;
    std::condition_variable _asked;
    std::set<Wallet::Address> _wanted;
    std::map<Wallet::Address, TokenHoldings> _readings;
    BackgroundThread _thread{[this](const CancellationToken& ending) { Watch(ending); }};
};

} // namespace Brackenvow::StandIn
