/*
 * Loads the store's products whenever the view is enabled, then filters, sorts and deals them out
 * to a fixed set of item views. A click on an item opens the buy popup, whose confirmation comes
 * back to this view and goes on to the store service. Balance changes only refresh the items'
 * buttons.
 */
#include "game/menus/shop/ShopView.h"

#include "game/foundation/ui/RaisePopup.h"
#include "game/menus/account/Balances.h"
#include "game/menus/potions/BuyPopup.h"

namespace Brackenvow
{

void ShopView::OnStart()
{
    // Subscribed once at the start and kept until destruction. Doing this on enabling would add
    // another subscription each time, and one click would then open several popups.
    for (const Handle<ShopItemView>& item : _parts.ShopItems)
        UntilDestroyed += item->OnBuyClick.Subscribe(this, &ShopView::OnBuyClick);
}

void ShopView::OnEnable()
{
    WatchBalances(*_userService, WhileEnabled, [this] { UpdateCurrency(); });
    LoadProducts();
}

void ShopView::LoadProducts()
{
    _storeService->GetByFilter(
        {}, _status.Begin<std::vector<StoreProductDto>>(std::bind_front(&ShopView::ShowProducts, this)));
}

void ShopView::ShowProducts(std::vector<StoreProductDto> products)
{
    std::erase_if(products, [](const StoreProductDto& product) {
        return product.Type() != StoreProductType::Medicine || (!product.CoinPrice && !product.CrystalPrice);
    });
    // A crystal price wins over a coin price, so a product at 5 crystals or 100 coins sorts as 5.
    // The filter above has removed products without either price, and equal prices keep the order
    // they arrived in.
    std::ranges::stable_sort(products, {}, [](const StoreProductDto& product) {
        return product.CrystalPrice.value_or(product.CoinPrice.value_or(0));
    });

    _parts.EmptyShelf->SetActive(products.empty());
    for (std::size_t index = 0; index < _parts.ShopItems.size(); ++index)
    {
        ShopItemView& item = *_parts.ShopItems[index];
        item.GetObject().SetActive(index < products.size());
        // With more products than item views, the surplus at the dear end isn't shown.
        if (index < products.size())
            item.Initialize(products[index], *_iconsData);
    }
}

void ShopView::UpdateCurrency()
{
    for (const Handle<ShopItemView>& item : _parts.ShopItems)
    {
        if (item->GetObject().IsActiveSelf())
            item->UpdateCurrency();
    }
}

void ShopView::OnBuyClick(const StoreProductDto& product)
{
    RaisePopup::RaiseWithArgs<BuyPopup>(
        GetObject().GetScope(), _parts.BuyPopupLink,
        BuyPopupArgs::For(product, *_iconsData, std::bind_front(&ShopView::BuyFromStore, this)));
}

void ShopView::BuyFromStore(const StoreProductDto& product, int quantity, Reply<bool> onCallback)
{
    BuyProduct(*_storeService, *_logger, product, quantity, std::move(onCallback), Lifetime());
}

} // namespace Brackenvow
