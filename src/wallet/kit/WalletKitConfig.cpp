/*
 * Supplies the built-in list of EVM chains, each with its currency and node address.
 */
#include "wallet/kit/WalletKitConfig.h"

namespace Brackenvow::Wallet
{

std::vector<Chain> DefaultChains()
{
    const Currency ether{"Ether", "ETH"};
    const auto chain = [](const char* reference, const char* name, const Currency& currency, const char* rpcUrl) {
        // The explorer stays empty and the remaining fields keep their defaults. Reference "137"
        // gives the Id "eip155:137".
        return Chain{"eip155", reference, name, currency, {}, rpcUrl};
    };
    // The order matters: in a config that takes this list as it is, the first chain is the one
    // with the contracts.
    return {
        chain("1", "Ethereum", ether, "https://ethereum-rpc.publicnode.com"),
        chain("42161", "Arbitrum", ether, "https://arb1.arbitrum.io/rpc"),
        chain("137", "Polygon", {"Polygon Ecosystem Token", "POL"}, "https://polygon-bor-rpc.publicnode.com"),
        chain("43114", "Avalanche", {"Avalanche", "AVAX"}, "https://api.avax.network/ext/bc/C/rpc"),
        chain("10", "Optimism", ether, "https://mainnet.optimism.io"),
        chain("8453", "Base", ether, "https://mainnet.base.org"),
        chain("42220", "Celo", {"Celo", "CELO"}, "https://forno.celo.org"),
        chain("2020", "Ronin", {"Ronin", "RON"}, "https://api.roninchain.com/rpc"),
    };
}

} // namespace Brackenvow::Wallet
