#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/foundation/data/IconTable.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/services/session/UserService.h"
#include "shared-data/records/StoreRecords.h"

namespace Brackenvow
{

/// One product on the store's shelf.
class ShopItemView final : public Component
{
public:
    struct Parts
    {
        Handle<UI::Image> Icon;
        Handle<UI::Text> Name;
        Handle<UI::Text> Text;
        Handle<UI::Image> CurrencyIcon;
        Handle<UI::Text> CurrencyText;
        Handle<UI::Button> Button;
    };

    explicit ShopItemView(Parts parts) : _parts(std::move(parts)) {}

    void Initialize(StoreProductDto product, const IconsData& iconsData);
    /// A price in coins is compared with the allowance alone. The buy popup asks for the balance too.
    void UpdateCurrency();
    void Click() { OnBuyClick.Raise(Data); }

    StoreProductDto Data;
    Event<const StoreProductDto&> OnBuyClick;

private:
    void OnEnable() override;
    void UpdateTexts();

    Parts _parts;
    Injected<SDKWrappers::UserService> _userService;
    Injected<LocalizationService> _localizationService;
};

} // namespace Brackenvow
