/*
 * Shows one store product with its icon, texts and price, and enables its button while the player
 * can afford it. Texts follow the language, while the owner calls for the currency check when
 * balances change.
 */
#include "game/menus/shop/ShopItemView.h"

#include "game/menus/potions/ProductPrice.h"

namespace Brackenvow
{

void ShopItemView::OnEnable()
{
    WhileEnabled += _localizationService->OnLocaleChanged.Subscribe(this, &ShopItemView::UpdateTexts);
}

void ShopItemView::Initialize(StoreProductDto product, const IconsData& iconsData)
{
    // Stored first, because the price and both updates below read the member, not the argument.
    Data = std::move(product);
    const ProductPrice price(Data);
    _parts.Icon->Sprite = iconsData.GetIcon(Data.IconId);
    _parts.CurrencyIcon->Sprite = iconsData.GetIcon(price.CurrencyIcon());
    _parts.CurrencyText->SetText(std::to_string(price.Amount));
    UpdateTexts();
    UpdateCurrency();
}

void ShopItemView::UpdateTexts()
{
    _parts.Name->SetText(_localizationService->GetText(Data.NameTranslations));
    _parts.Text->SetText(_localizationService->GetText(Data.DescriptionTranslations));
}

void ShopItemView::UpdateCurrency()
{
    const ProductPrice price(Data);
    const std::int64_t balance =
        price.InCoins ? _userService->AllowanceCoins().Value() : _userService->Crystals().Value();
    // An exact match is enough: a balance of 50 enables a price of 50, and 49 doesn't.
    _parts.Button->Interactable = balance >= price.Amount;
}

} // namespace Brackenvow
