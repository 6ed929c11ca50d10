#pragma once

#include "game/foundation/data/TemplateLibrary.h"
#include "game/menus/potions/BuyPopup.h"

namespace Brackenvow
{

/// One kind of potion in the strip: to be used while the account has any, and to be bought otherwise.
class PotionCardUI final : public Component
{
public:
    struct Parts
    {
        Handle<UI::Image> Icon;
        Handle<UI::Text> AmountLabel;
        Handle<UI::Text> DescriptionLabel;
        Handle<GameObject> BuyButton;
        Handle<GameObject> UseButton;
        PopupLink BuyPopupLink;
    };

    explicit PotionCardUI(Parts parts) : _parts(std::move(parts)) {}

    /// `item` must have its product.
    void Initialize(AccountEquipmentItemDto item, std::uint32_t amount, const IconsData& iconsData, BuyCallback onBuy,
                    std::function<bool()> canBeUsedFunc);
    /// Asks for one to be used, and counts it as gone without waiting for the answer.
    void Click();
    void Buy();
    void UpdateData();

    AccountEquipmentItemDto Data;
    std::uint32_t Amount = 0;
    Event<PotionCardUI&> OnClick;

private:
    void OnEnable() override;
    void OnUpdate(float deltaTime) override;
    bool CanBeUsedNow() const { return Amount > 0 && (!_canBeUsedFunc || _canBeUsedFunc()); }
    void ShowAmount();

    Parts _parts;
    BuyPopupArgs _offer;
    std::function<bool()> _canBeUsedFunc;
    Injected<LocalizationService> _localizationService;
};

} // namespace Brackenvow
