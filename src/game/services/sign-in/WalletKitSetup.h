#pragma once

#include "game/foundation/data/ServerData.h"
#include "wallet/kit/WalletKitConfig.h"

namespace Brackenvow
{

/// The test chain of development servers.
Wallet::Chain GetSepoliaChan();

/// How the game configures the wallet kit for a deployment.
Wallet::WalletKitConfig MakeWalletKitConfig(const ServerData& serverData);

} // namespace Brackenvow
