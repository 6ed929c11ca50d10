/*
 * Lists the products, sells them and shows what an account carries. A purchase checks the product
 * and the quantity first, then checks the limit, takes the payment and adds the items within one
 * account update.
 */
#include "stand-in/backend/AccountDescriptions.h"
#include "stand-in/backend/Endpoints.h"

namespace Brackenvow::StandIn
{

namespace
{

/// As the store shows it: in coins if it has a price in coins.
GameFeeDto PriceOf(const StoreProductDto& product, int quantity)
{
    // With a price of 30 coins and 2 crystals, 3 pieces cost 90 coins and no crystals.
    if (product.CoinPrice)
        return {.CoinAmount = Decimal(*product.CoinPrice) * quantity};
    // `value` throws if there is no price at all, which `Buy` rules out beforehand.
    return {.CrystalAmount = Decimal(product.CrystalPrice.value()) * quantity};
}

StoreBuyResultDto Buy(Realm& realm, const Call& call)
{
    const auto request = call.Body<StoreBuyRequestDto>();
    const StoreProductDto* product = realm.Content.FindProduct(request.ProductId);
    // An unknown, deleted, blocked or unpriced product gets the same answer.
    if (!product || product->IsDeleted || !product->AllowedForBuy || !(product->CoinPrice || product->CrystalPrice))
        throw Refusal(HttpStatus::NotFound, "The store does not sell that.");
    if (request.Quantity == 0)
        throw Refusal(HttpStatus::BadRequest, "Quantity must be at least 1.");

    std::optional<std::string> problem;
    const Account buyer = realm.Accounts.Update(call.AccountId, [&](Account& account) {
        std::uint32_t& count = account.Stack(product->Id).Count;
        const int limit = product->MaxCountPerAccount.value_or(std::numeric_limits<int>::max());
        // The limit comes before payment, so a refusal here costs nothing. With a limit of 5 and 3
        // carried, 2 more are accepted and 3 are not.
        if (std::cmp_greater(count + request.Quantity, limit))
            problem = "You cannot carry that many.";
        else
            problem = realm.Money.TryPay(account, PriceOf(*product, request.Quantity));
        // Items are added only once they are paid for. A problem is not thrown but described to
        // the buyer below.
        if (!problem)
            count += request.Quantity;
    });
    return DescribePurchase(realm, buyer, problem);
}

std::vector<AccountEquipmentItemDto> ListEquipment(Realm& realm, const Call& call)
{
    const bool isTutorial = call.QueryFlag("isTutorialMode", false);
    std::vector<AccountEquipmentItemDto> items;
    for (const OwnedItem& item : realm.Accounts.Load(call.AccountId).Items)
    {
        // Skips items that have no description and stacks that are empty.
        if (auto record = DescribeItem(realm.Content, item); record && item.Count > 0 && item.IsTutorial == isTutorial)
            items.push_back(std::move(*record));
    }
    return items;
}

} // namespace

void AddStoreEndpoints(Router& router, Realm& realm)
{
    router.Add("POST", "/api/app/store/products/filter", Access::SignedIn, [&realm](const Call& call) {
        call.Body<StoreProductFilterDto>(); // It has no members, so everything passes it.
        // A copy, so that filtering leaves the realm's own list whole.
        std::vector<StoreProductDto> products = realm.Content.Products;
        std::erase_if(products, [](const StoreProductDto& product) { return product.IsDeleted; });
        return products;
    });

    router.Add("POST", "/api/app/store/products/buy", Access::SignedIn,
               [&realm](const Call& call) { return Buy(realm, call); });

    router.Add("GET", "/api/app/account/equipment", Access::SignedIn,
               [&realm](const Call& call) { return ListEquipment(realm, call); });
}

} // namespace Brackenvow::StandIn
