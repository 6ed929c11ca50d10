/*
 * Lists the store's products and buys them for the signed-in user. A purchase that succeeds takes
 * coins off the local balance and answers true; one that fails answers false, so the reply's own
 * failure handler is not used for it.
 */
#include "game/services/account/StoreService.h"

#include "client-sdk/GameClientManager.h"
#include "game/services/backend/BackendCalls.h"
#include "game/services/session/UserService.h"
#include "game/services/settings/AudioService.h"

namespace Brackenvow::SDKWrappers
{

void StoreService::GetByFilter(const StoreProductFilterDto& filter, Reply<const std::vector<StoreProductDto>&> reply)
{
    const auto store = IfSignedIn(&Sdk::GameClientManager::StoreService);
    if (!store)
        return;
    // Checked after the sign-in, so a signed-out caller gets nothing from the cache either. An
    // empty list does not count as cached, and the next call asks the backend again.
    if (!_cachedProducts.empty())
        return reply(_cachedProducts);

    const auto onProducts = [this, reply](const std::vector<StoreProductDto>& products) {
        reply(products);
        _cachedProducts = products;
    };
    BackendCalls(Logger).Send("StoreService: GetByFilter:", store->GetByFilter(filter), onProducts,
                              BackendCalls::FailureOf(reply));
}

void StoreService::BuyProductById(const std::string& productId, int quantity, std::uint32_t price, bool isHardCurrency,
                                  Reply<bool> reply)
{
    static const std::string tag = "StoreService: BuyProductById:";
    const auto store = IfSignedIn(&Sdk::GameClientManager::StoreService);
    if (!store)
        return;

    // Serves failed calls directly, as BackendCalls has logged those already; `refuse` adds the
    // log line for the cases that BackendCalls does not treat as failures.
    const auto fail = [this, reply](const std::string&) {
        _audioService.PlayOneShot("item_purchase_error", AudioChannel::Sfx);
        reply(false);
    };
    const auto refuse = [this, productId, fail](const std::string& reason) {
        Logger.OnLogError(tag, "Failed to buy product " + productId + " error: " + reason);
        fail(reason);
    };
    // The request carries 16 bits: without this check the cast would turn 65536 into 0 and -1 into
    // 65535.
    if (!std::in_range<std::uint16_t>(quantity))
        return refuse("the quantity must be between 0 and 65535");

    const auto onResult = [=, this](const StoreBuyResultDto& result) {
        if (!result.Success)
            return refuse(result.ErrMessage);
        _audioService.PlayOneShot("item_purchase_success", AudioChannel::Sfx);
        // Widened before multiplying: 100000 * 50000 = 5000000000 would wrap in 32 bits.
        if (isHardCurrency)
            Users.SpendCoins(std::int64_t{price} * quantity);
        reply(true);
    };
    BackendCalls(Logger).Send(tag, store->BuyProduct({productId, static_cast<std::uint16_t>(quantity)}), onResult,
                              fail);
}

} // namespace Brackenvow::SDKWrappers
