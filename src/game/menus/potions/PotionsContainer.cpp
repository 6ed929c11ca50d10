/*
 * Builds the potion cards from a load function that the screen supplies. Items that are not
 * medicine are dropped, and a short strip asks the store for further kinds before the cards are
 * built. Clicks on the cards are passed on to the screen, while purchases go to the store and,
 * once done, ask the screen to populate the strip again.
 */
#include "game/menus/potions/PotionsContainer.h"

#include "game/menus/potions/ProductPrice.h"

namespace Brackenvow
{

namespace
{

/// With fewer kinds than this, the strip offers the store's as well.
constexpr std::size_t FullStrip = 3;

bool IsMedicine(const StoreProductDto& product)
{
    return product.Type() == StoreProductType::Medicine;
}

std::uint32_t PriceOf(const AccountEquipmentItemDto& item)
{
    // The item must have its product. Amounts are compared without regard to currency, so 5
    // crystals sort before 10 coins.
    return ProductPrice(*item.Product).Amount;
}

/// The owned kinds and then the missing ones, each from the cheapest up.
PotionsContainer::Items ToppedUp(PotionsContainer::Items owned, const std::vector<StoreProductDto>& products)
{
    PotionsContainer::Items missing;
    for (const StoreProductDto& product : products)
    {
        // A price of 0 still counts as a price; only a product with neither currency is left out.
        const bool hasPrice = product.CoinPrice || product.CrystalPrice;
        if (IsMedicine(product) && hasPrice && !FindEntry(owned, &AccountEquipmentItemDto::ProductId, product.Id))
            missing.push_back({.ProductId = product.Id, .Product = product});
    }
    std::ranges::stable_sort(owned, {}, PriceOf);
    std::ranges::stable_sort(missing, {}, PriceOf);
    // All missing kinds are added, not just enough to fill the strip: two owned and four missing
    // give six cards.
    owned.insert(owned.end(), missing.begin(), missing.end());
    return owned;
}

} // namespace

void PotionsContainer::PopulateContainer(const std::function<void(Reply<const Items&>)>& load,
                                         std::function<bool()> canBeUsed, bool isTutorial)
{
    _canBeUsedFunc = std::move(canBeUsed);
    load(
        _status.Begin<Items>([this, isTutorial](const Items& items) { PopulateContainerInternal(items, isTutorial); }));
}

void PotionsContainer::PopulateContainerInternal(Items items, bool isTutorial)
{
    // This must come first: the count below is of medicines only, and both sorting and the cards
    // need the product.
    std::erase_if(items, [](const auto& item) { return !item.Product || !IsMedicine(*item.Product); });
    // These cards keep the order in which the items were loaded; only a topped-up strip is sorted
    // by price.
    if (items.size() >= FullStrip || isTutorial)
        return BuildCards(items);

    const auto topUp = _status.Begin<std::vector<StoreProductDto>>(
        [this, items](const auto& products) { BuildCards(ToppedUp(items, products)); });
    // The potions that the player owns can be used whether or not the store answers.
    _storeService->GetByFilter({}, {Lifetime(), topUp, [topUp] { topUp({}); }});
}

void PotionsContainer::BuildCards(const Items& items)
{
    _parts.CardsParent->DestroyChildren();
    for (const AccountEquipmentItemDto& item : items)
    {
        auto& card = *_parts.CardsParent->Instantiate(_parts.PotionPrefab).GetComponent<PotionCardUI>();
        card.GetObject().Name = "Potion " + std::to_string(card.GetObject().SiblingIndex() + 1);
        card.Initialize(item, item.Count, *_iconsData, std::bind_front(&PotionsContainer::BuyFromStore, this),
                        _canBeUsedFunc);
        // The event belongs to the card and goes with it when the strip is rebuilt, so no
        // subscription is kept.
        card.OnClick.Subscribe(this, &PotionsContainer::Click).Detach();
    }
}

void PotionsContainer::BuyFromStore(const StoreProductDto& product, int quantity, Reply<bool> onCallback)
{
    const auto result = [this, onCallback](bool isBought) {
        // The buyer hears the result before the update is raised, since that update may rebuild
        // the cards.
        onCallback(isBought);
        if (isBought)
            OnRequestUpdate.Raise();
    };
    BuyProduct(*_storeService, *_logger, product, quantity, result, Lifetime());
}

} // namespace Brackenvow
