/*
 * Builds the wallet kit's configuration from the server data: it orders the chains, lets the
 * server data replace their RPC addresses, and falls back to other values where the relay or site
 * address is absent.
 */
#include "game/services/sign-in/WalletKitSetup.h"

#include <algorithm>

namespace Brackenvow
{

Wallet::Chain GetSepoliaChan()
{
    return {
        .Namespace = "eip155",
        .Reference = "11155111",
        .Name = "Sepolia",
        .NativeCurrency = {"Sepolia Ether", "ETH", 18},
        .Explorer = {"Etherscan", "https://sepolia.etherscan.io"},
        .RpcUrl = "https://ethereum-sepolia-rpc.publicnode.com",
        .IsTestnet = true,
    };
}

Wallet::WalletKitConfig MakeWalletKitConfig(const ServerData& serverData)
{
    std::vector<Wallet::Chain> chains = Wallet::DefaultChains();
    // Development puts Sepolia in front of the default chains. Elsewhere Polygon moves to the
    // front and the rest keep their order, so Ethereum, Polygon, Base would become Polygon,
    // Ethereum, Base; without a Polygon entry nothing moves.
    if (serverData.ServerType == ServerType::Development)
        chains.insert(chains.begin(), GetSepoliaChan());
    else
        std::ranges::stable_partition(chains, [](const Wallet::Chain& chain) { return chain.Name == "Polygon"; });
    // Runs after the insertion, so Sepolia's address can be replaced as well. A chain whose id the
    // map lacks keeps its own address.
    for (Wallet::Chain& chain : chains)
        if (serverData.ChainRpcUrls && serverData.ChainRpcUrls->contains(chain.Id()))
            chain.RpcUrl = serverData.ChainRpcUrls->at(chain.Id());

    return {
        .ProjectId = serverData.WalletKitProjectId,
        .RelayUrl = serverData.WalletRelayUrl.value_or(Wallet::PublicRelayUrl),
        .Metadata = {.Name = "Brackenvow",
                     .Description = "Brackenvow",
                     .Url = serverData.WebSiteUrl.value_or(serverData.ServerHost)},
        .SupportedChains = std::move(chains),
        .IncludedWalletIds =
            {
                "c57ca95b47569778a828d19178114f4db188b89b763c899ba0be274e97267d96",
                "4622a2b2d6af1c9844944291e5e7351a6aa24cd7b23099efac1b2fd875da31a0",
                "fd20dc426fb37566d803205b19bbc1d4096b248ac04548e3cfb6b3a38bd033aa",
                "1f711d32b1df0f84741fafa2ad1d81599b01297cc7d22d153272cb3ef4232f19",
            },
        .EnableCoinbaseWallet = true,
    };
}

} // namespace Brackenvow
