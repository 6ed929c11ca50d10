#pragma once

#include "engine/platform/Application.h"
#include "game/services/sign-in/CustomEvmService.h"
#include "wallet/kit/WalletKit.h"

namespace Brackenvow
{

/// The game's wallet kit: it keeps its session with the player's other data and uses the game's own EVM service.
/// The project scope owns it.
class CustomWalletKitCore final : public Wallet::WalletKit
{
public:
    explicit CustomWalletKitCore(const Application& application)
        : WalletKit(application.DataFolder() / "wallet-session.json")
    {}

private:
    Task<> InitializeAsyncCore() override
    {
        Install(std::make_unique<CustomEvmService>(CreateSignClient(), HomeChain()));
        co_return;
    }
};

} // namespace Brackenvow
