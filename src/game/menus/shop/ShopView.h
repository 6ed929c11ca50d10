#pragma once

#include "game/foundation/data/PopupsData.h"
#include "game/menus/controls/LoadIndicator.h"
#include "game/menus/shop/ShopItemView.h"
#include "game/services/account/StoreService.h"

namespace Brackenvow
{

/// The store: the potions that are for sale, each of which opens the buy popup.
class ShopView final : public Component
{
public:
    struct Parts
    {
        PopupLink BuyPopupLink;
        /// As many as it can show. Those without a product are hidden.
        std::vector<Handle<ShopItemView>> ShopItems;
        /// Shown when nothing is for sale.
        Handle<GameObject> EmptyShelf;
        LoadIndicator::Parts Status;
    };

    explicit ShopView(Parts parts) : _parts(std::move(parts)), _status(_parts.Status) {}

    void LoadProducts();
    void OnBuyClick(const StoreProductDto& product);
    void BuyFromStore(const StoreProductDto& product, int quantity, Reply<bool> onCallback);

private:
    void OnStart() override;
    void OnEnable() override;
    void ShowProducts(std::vector<StoreProductDto> products);
    void UpdateCurrency();

    Parts _parts;
    LoadIndicator _status;
    Injected<ICustomLogger> _logger;
    Injected<SDKWrappers::StoreService> _storeService;
    Injected<SDKWrappers::UserService> _userService;
    Injected<IconsData> _iconsData;
};

} // namespace Brackenvow
