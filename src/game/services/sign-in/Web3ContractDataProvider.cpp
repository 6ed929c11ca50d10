/*
 * Loads the contract asset whose name ends in Dev for a development server and in Prod for any
 * other, and keeps it for the getter to hand out.
 */
#include "game/services/sign-in/Web3ContractDataProvider.h"

#include "engine/assets/JsonAssets.h"
#include "game/foundation/assets/IAssetProvider.h"
#include "game/foundation/data/ServerData.h"

namespace Brackenvow
{

Task<> Web3ContractDataProvider::Preload()
{
    const std::string suffix = _serverData.ServerType == ServerType::Development ? "Dev" : "Prod";
    _web3ContractData =
        co_await _assetProvider.GetAddressable<Brackenvow::Web3ContractData>("Web3ContractData" + suffix);
}

} // namespace Brackenvow
