#pragma once

#include "base/Injected.h"
#include "base/Reply.h"
#include "game/foundation/data/PopupsData.h"
#include "game/foundation/ui/SpendingGuard.h"
#include "game/menus/reshuffle/ReshuffleItemView.h"
#include "shared-data/records/CreatureRecords.h"
#include <array>

namespace Brackenvow
{

class CardUIHolder;
class LocalizationService;
struct CardVisualHolder;

namespace SDKWrappers
{
class AccountCreatureService;
class StaticDataService;
class UserService;
} // namespace SDKWrappers

namespace UI
{
class Button;
class Image;
class Text;
} // namespace UI

struct ReshufflePopupArgs
{
    Brackenvow::AbilityDto AbilityDto;
    /// False for a slot that is still locked.
    bool CanBeReshuffled = false;
    Brackenvow::CreatureType CreatureType{};
    std::string CreatureId;
    SpritePtr Icon;
    std::string Text;
    /// The currencies' pictures, in the order of the offers.
    std::vector<SpriteStringElement> BuyButtons;
    Reply<> OnClose;
    /// Told the creature's new definition, even if the popup has closed in the meantime.
    Reply<const CreatureDto&> OnReshuffle;
};

/// Shows one ability of a creature, and offers to replace it: by chance for coins or crystals, or by a pick from three.
class ReshufflePopup final : public Component
{
public:
    /// Regular for coins, regular for crystals, premium for coins.
    static constexpr std::size_t OfferCount = 3;

    struct OfferParts
    {
        Handle<UI::Button> Button;
        Handle<UI::Image> CurrencyIcon;
        Handle<UI::Text> CurrencyText;
    };

    struct Parts
    {
        PopupLink RegularResultPopup;
        PopupLink PremiumResultPopup;
        Handle<Brackenvow::CardUIHolder> CardUIHolder;
        /// Takes the presses while a request is under way.
        Handle<GameObject> Loader;
        Handle<GameObject> CardLocker;
        Handle<GameObject> ReshuffleHolder;
        /// Shown in place of the offers.
        Handle<GameObject> TextHolder;
        Handle<UI::Image> Icon;
        Handle<UI::Text> Description;
        Handle<UI::Text> Text;
        /// Outlasts the loader, so that a failure can be read.
        Handle<UI::Text> LoaderText;
        std::array<OfferParts, OfferCount> Offers;
    };

    explicit ReshufflePopup(Parts parts);

    void Initialize(ReshufflePopupArgs args);
    void Close() { _args.OnClose(); }

private:
    void OnCreate() override;
    void OnEnable() override;

    void Show();
    void OnPrices(const std::vector<CreatureReshufflePriceDto>& table);
    void UpdateButtons();
    void Request(std::size_t offer);
    void OnCandidates(std::size_t offer, const std::vector<AbilityDto>& candidates);
    void Apply(std::size_t offer, const AbilityDto& ability);
    void OnApplied(std::size_t offer, const AbilityDto& ability);
    void ShowFailure();
    void ShowProgress(bool isBusy, std::string_view textKey = {});

    Parts _parts;
    ReshufflePopupArgs _args;
    /// None for an offer that the table has not priced.
    std::array<std::optional<Decimal>, OfferCount> _prices;
    Handle<SpendingGuard> _buying;
    Injected<SDKWrappers::UserService> _userService;
    Injected<SDKWrappers::StaticDataService> _staticDataService;
    Injected<SDKWrappers::AccountCreatureService> _accountCreatureService;
    Injected<LocalizationService> _localizationService;
    Injected<CardVisualHolder> _cardVisualHolder;
};

} // namespace Brackenvow
