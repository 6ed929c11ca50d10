#pragma once

#include "game/services/sign-in/Web3ContractData.h"

namespace Brackenvow
{

class IAssetProvider;
struct ServerData;

/// The contract data of this deployment. The project scope owns it.
class Web3ContractDataProvider
{
public:
    Web3ContractDataProvider(IAssetProvider& assetProvider, const ServerData& serverData)
        : _assetProvider(assetProvider), _serverData(serverData)
    {}

    Task<> Preload();

    /// Null before the first preload, and if the asset is missing.
    std::shared_ptr<const Brackenvow::Web3ContractData> Web3ContractData() const { return _web3ContractData; }

private:
    IAssetProvider& _assetProvider;
    const ServerData& _serverData;
    std::shared_ptr<const Brackenvow::Web3ContractData> _web3ContractData;
};

} // namespace Brackenvow
