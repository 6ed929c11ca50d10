/*
 * Offers a product, follows the chosen quantity with the total price, and passes the purchase to a
 * callback given by whoever opened the popup. The spending guard spans the time from the click to
 * the answer, and its changes refresh the buy button. BuyProduct is the store request that such a
 * callback can use; it reports both kinds of failure through one path.
 */
#include "game/menus/potions/BuyPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/views/Popup.h"
#include "game/menus/potions/ProductPrice.h"

namespace Brackenvow
{

BuyPopupArgs BuyPopupArgs::For(const StoreProductDto& product, const IconsData& iconsData, BuyCallback onBuy)
{
    const ProductPrice price(product);
    return {product,
            iconsData.GetIcon(product.IconId),
            product.NameTranslations,
            product.DescriptionTranslations,
            iconsData.GetIcon(price.CurrencyIcon()),
            std::to_string(price.Amount),
            std::move(onBuy)};
}

void BuyProduct(SDKWrappers::StoreService& store, ICustomLogger& logger, const StoreProductDto& product, int quantity,
                std::function<void(bool)> result, CancellationToken asker)
{
    // The product's id is copied, but the logger is held by reference and must outlive the
    // request.
    const auto answer = [&logger, id = product.Id, result](bool isBought) {
        result(isBought);
        if (!isBought)
            logger.OnLogError("PotionsContainer: BuyPopup:", "Failed to buy product " + id);
    };
    const ProductPrice price(product);
    // The price sent is that of a single item: three at 50 go out as quantity 3 and amount 50.
    store.BuyProductById(product.Id, quantity, price.Amount, price.IsHardCurrency(),
                         {std::move(asker), answer, [answer] { answer(false); }});
}

void BuyPopup::OnCreate()
{
    _buying = GetObject().AddComponent<SpendingGuard>();
    UntilDestroyed += _buying->OnChanged.Subscribe(this, &BuyPopup::UpdateBuyButton);
}

void BuyPopup::OnEnable()
{
    WhileEnabled += _localizationService->OnLocaleChanged.Subscribe(this, &BuyPopup::UpdateData);
}

void BuyPopup::Initialize(BuyPopupArgs args)
{
    // The product must be in place before UpdateBuyButton, which works out the total from it.
    Data = std::move(args.Data);
    OnBuy = std::move(args.OnBuy);
    _parts.Icon->Sprite = args.Icon;
    _parts.TitleNameText->SetText(_localizationService->GetText(args.Names));
    _parts.Text->SetText(_localizationService->GetText(args.Descriptions));
    _parts.CurrencyIcon->Sprite = args.CurrencyIcon;
    _parts.CurrencyText->SetText(args.CurrencyText);
    UpdateBuyButton();
    _accountEquipmentService->GetAll({Lifetime(), std::bind_front(&BuyPopup::ShowOwned, this)});
}

void BuyPopup::ShowOwned(const std::vector<AccountEquipmentItemDto>& items)
{
    // An account without an entry for this product is shown as owning 0.
    const auto* owned = FindEntry(items, &AccountEquipmentItemDto::ProductId, Data.Id);
    _parts.AmountHasText->SetText(std::to_string(owned ? owned->Count : 0));
}

void BuyPopup::StepperChanged(float amount)
{
    _amountToBuy = static_cast<int>(amount);
    _parts.CurrencyText->SetText(std::to_string(TotalPrice()));
    UpdateBuyButton();
}

void BuyPopup::BuyClick()
{
    // A second click before the answer is dropped here, so it cannot order twice.
    if (!_buying->TryBegin())
        return;
    _parts.Loader->SetActive(true);
    // The outcome is ignored because the popup closes after a refusal as well.
    OnBuy(Data, _amountToBuy, {Lifetime(), [this](bool) { OnResult(); }});
}

void BuyPopup::OnResult()
{
    // Crystals come off the balance only with the next refresh.
    _userService->GetCurrent();
    _parts.Loader->SetActive(false);
    _buying->End();
    UpdateBuyButton();
    GetObject().GetComponentInParent<UI::Popup>()->Hide();
}

void BuyPopup::UpdateData()
{
    _parts.TitleNameText->SetText(_localizationService->GetText(Data.NameTranslations));
    _parts.Text->SetText(_localizationService->GetText(Data.DescriptionTranslations));
}

std::int64_t BuyPopup::TotalPrice() const
{
    // Widened before multiplying, as 32 bits could overflow: 3000000000 times 2 gives 6000000000
    // instead of wrapping.
    return std::int64_t{ProductPrice(Data).Amount} * _amountToBuy;
}

void BuyPopup::UpdateBuyButton()
{
    _parts.BuyButton->Interactable =
        !_buying->IsBusy() && _userService->HasEnoughCurrency(ProductPrice(Data).InCoins, TotalPrice());
}

} // namespace Brackenvow
