#pragma once

#include <string>
#include <vector>

namespace Brackenvow::Wallet
{

constexpr const char* PublicRelayUrl = "wss://relay.walletconnect.org";

struct Currency
{
    std::string Name;
    std::string Symbol;
    int Decimals = 18;
};

struct BlockExplorer
{
    std::string Name;
    std::string Url;
};

struct Chain
{
    /// As WalletConnect names it: "eip155:1".
    std::string Id() const { return Namespace + ':' + Reference; }

    std::string Namespace;
    std::string Reference;
    std::string Name;
    Currency NativeCurrency;
    BlockExplorer Explorer;
    std::string RpcUrl;
    bool IsTestnet = false;
    std::string ImageUrl;
};

/// What a wallet shows of the application that asks to connect.
struct AppMetadata
{
    std::string Name;
    std::string Description;
    std::string Url;
    std::string IconUrl;
};

struct WalletKitConfig
{
    std::string ProjectId;
    std::string RelayUrl = PublicRelayUrl;
    AppMetadata Metadata;
    /// An account on any of them can sign. The contracts are on the first.
    std::vector<Chain> SupportedChains;
    /// Ids of the wallet directory.
    std::vector<std::string> IncludedWalletIds;
    std::vector<std::string> Socials;
    bool EnableCoinbaseWallet = false;
};

/// Ethereum, Arbitrum, Polygon, Avalanche, Optimism, Base, Celo and Ronin, each with a public RPC address.
std::vector<Chain> DefaultChains();

} // namespace Brackenvow::Wallet
