#include "stand-in/accounts/ChainLedger.h"

#include "common/Eventually.h"
#include "common/LogCapture.h"
#include "wallet/support/WalletPeer.h"

#include <gmock/gmock.h>

namespace Brackenvow::StandIn
{
namespace
{

using namespace Testing;

TEST(ChainLedger, FollowsTheChainAndKeepsItsLastReadingWithoutIt)
{
    const LogCapture log;
    WalletPeer peer;
    const JsonValue chain = peer.Do("startChain", "250.75");
    const Wallet::Address owner = *Wallet::Address::Parse(peer.State("address"));
    const Wallet::Address spender{{1, 2, 3}};
    ChainLedger ledger(chain["rpcUrl"].Text(), *Wallet::Address::Parse(chain["token"].Text()), spender);
    const auto reading = [&] {
        const TokenHoldings held = ledger.HoldingsOf(owner);
        return std::array{held.Balance.ToInt64(), held.Allowance.ToInt64(), held.Transactions};
    };
    using Reading = decltype(reading());

    EXPECT_EQ(reading(), (Reading{0, 0, 0})) << "It does not wait for the node";
    EXPECT_TRUE(Eventually([&] { return reading() == Reading{250, 0, 0}; }));

    peer.Do("approveAll", spender.ToString());
    const Reading unlimited{250, 999'999'999'999'999, 1};
    EXPECT_TRUE(Eventually([&] { return reading() == unlimited; }));

    peer.Do("stopChain");
    EXPECT_TRUE(Eventually([&] { return reading() != unlimited || log.Count("cannot be read from the chain") > 0; }));
    EXPECT_EQ(reading(), unlimited);
}

} // namespace
} // namespace Brackenvow::StandIn
