/*
 * Shows one potion with its amount and switches between using and buying as that amount reaches or
 * leaves zero. The buy offer is prepared once in Initialize and also supplies the icon and the
 * description.
 */
#include "game/menus/potions/PotionCardUI.h"

#include "game/foundation/ui/RaisePopup.h"

namespace Brackenvow
{

void PotionCardUI::Initialize(AccountEquipmentItemDto item, std::uint32_t amount, const IconsData& iconsData,
                              BuyCallback onBuy, std::function<bool()> canBeUsedFunc)
{
    Data = std::move(item);
    Amount = amount;
    // Read from the stored item, since the parameter has just been moved from.
    _offer = BuyPopupArgs::For(Data.Product.value(), iconsData, std::move(onBuy));
    _canBeUsedFunc = std::move(canBeUsedFunc);
    _parts.Icon->Sprite = _offer.Icon;
    UpdateData();
    ShowAmount();
}

void PotionCardUI::OnEnable()
{
    WhileEnabled += _localizationService->OnLocaleChanged.Subscribe(this, &PotionCardUI::UpdateData);
}

void PotionCardUI::OnUpdate(float)
{
    // Polled, because the answer of the predicate can change without the card being told.
    if (auto* button = _parts.UseButton->GetComponent<UI::Button>())
        button->Interactable = CanBeUsedNow();
}

void PotionCardUI::Click()
{
    // This also keeps the unsigned amount from wrapping below 0.
    if (!CanBeUsedNow())
        return;
    --Amount;
    // The card is brought up to date before listeners run. Going from 1 to 0 swaps the use button
    // for the buy button.
    ShowAmount();
    OnClick.Raise(*this);
}

void PotionCardUI::Buy()
{
    RaisePopup::RaiseWithArgs<BuyPopup>(GetObject().GetScope(), _parts.BuyPopupLink, _offer);
}

void PotionCardUI::UpdateData()
{
    _parts.DescriptionLabel->SetText(_localizationService->GetText(_offer.Descriptions));
}

void PotionCardUI::ShowAmount()
{
    _parts.AmountLabel->SetText(std::to_string(Amount));
    _parts.BuyButton->SetActive(Amount == 0);
    _parts.UseButton->SetActive(Amount > 0);
}

} // namespace Brackenvow
