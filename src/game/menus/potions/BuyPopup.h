#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/foundation/data/IconTable.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/foundation/ui/SpendingGuard.h"
#include "game/services/account/AccountEquipmentService.h"
#include "game/services/account/StoreService.h"
#include "game/services/session/UserService.h"

namespace Brackenvow
{

/// Buys so many of a product, and says whether that was done.
using BuyCallback = std::function<void(const StoreProductDto&, int quantity, Reply<bool> result)>;

struct BuyPopupArgs
{
    /// With the product's own texts, pictures and price.
    static BuyPopupArgs For(const StoreProductDto& product, const IconsData& iconsData, BuyCallback onBuy);

    StoreProductDto Data;
    SpritePtr Icon;
    StringMap Names;
    StringMap Descriptions;
    SpritePtr CurrencyIcon;
    std::string CurrencyText;
    BuyCallback OnBuy;
};

/// The purchase behind a buy popup. `result` is told false for a refusal and for a request that failed.
void BuyProduct(SDKWrappers::StoreService& store, ICustomLogger& logger, const StoreProductDto& product, int quantity,
                std::function<void(bool)> result, CancellationToken asker);

/// Offers one product in any quantity. It hides its popup when the purchase has been answered.
class BuyPopup final : public Component
{
public:
    struct Parts
    {
        Handle<UI::Image> Icon;
        Handle<UI::Text> TitleNameText;
        Handle<UI::Text> Text;
        Handle<UI::Text> AmountHasText;
        Handle<UI::Image> CurrencyIcon;
        Handle<UI::Text> CurrencyText;
        Handle<GameObject> Loader;
        Handle<UI::Button> BuyButton;
    };

    explicit BuyPopup(Parts parts) : _parts(std::move(parts)) {}

    void Initialize(BuyPopupArgs args);
    void StepperChanged(float amount);
    void BuyClick();
    void UpdateData();

    StoreProductDto Data;
    BuyCallback OnBuy;

private:
    void OnCreate() override;
    void OnEnable() override;
    std::int64_t TotalPrice() const;
    void UpdateBuyButton();
    void ShowOwned(const std::vector<AccountEquipmentItemDto>& items);
    void OnResult();

    Parts _parts;
    int _amountToBuy = 1;
    Handle<SpendingGuard> _buying;
    Injected<SDKWrappers::UserService> _userService;
    Injected<SDKWrappers::AccountEquipmentService> _accountEquipmentService;
    Injected<LocalizationService> _localizationService;
};

} // namespace Brackenvow
