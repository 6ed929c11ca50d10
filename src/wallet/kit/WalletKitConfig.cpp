#include "wallet/kit/WalletKitConfig.h"

namespace Brackenvow::Wallet
{

std::vector<Chain> DefaultChains()
{
    const Currency ether{"Ether", "ETH"};
    return {
        {"eip155", "1", "Ethereum", ether},
        {"eip155", "42161", "Arbitrum", ether},
        {"eip155", "137", "Polygon", {"Polygon Ecosystem Token", "POL"}},
        {"eip155", "43114", "Avalanche", {"Avalanche", "AVAX"}},
        {"eip155", "10", "Optimism", ether},
        {"eip155", "8453", "Base", ether},
        {"eip155", "42220", "Celo", {"Celo", "CELO"}},
        {"eip155", "2020", "Ronin", {"Ronin", "RON"}},
    };
}

} // namespace Brackenvow::Wallet
