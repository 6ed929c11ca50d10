#pragma once

#include "wallet/kit/EvmService.h"

namespace Brackenvow
{

/// Where the game would change how gas is estimated or contracts are called.
class CustomEvmService final : public Wallet::EvmService
{
public:
    using EvmService::EvmService;
};

} // namespace Brackenvow
