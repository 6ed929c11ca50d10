#pragma once

#include "base/Reply.h"
#include "game/services/backend/ClientService.h"
#include "shared-data/records/StoreRecords.h"

namespace Brackenvow
{
class AudioService;
}

namespace Brackenvow::SDKWrappers
{

/// The store's products, and buying them.
class StoreService final : public ClientService
{
public:
    StoreService(ICustomLogger& logger, UserService& userService, AudioService& audioService)
        : ClientService(logger, userService), _audioService(audioService)
    {}

    /// The first list with products in it is kept for the run, and from then on answered at once, whatever the filter.
    void GetByFilter(const StoreProductFilterDto& filter, Reply<const std::vector<StoreProductDto>&> reply);

    /// Answers whether it was bought, with the sound for it. Coins come off the local balances; crystals wait for the
    /// next refresh.
    void BuyProductById(const std::string& productId, int quantity, std::uint32_t price, bool isHardCurrency,
                        Reply<bool> reply);

private:
    AudioService& _audioService;
    std::vector<StoreProductDto> _cachedProducts;
};

} // namespace Brackenvow::SDKWrappers
