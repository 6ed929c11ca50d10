/*
 * Sells a reshuffle of one ability in three offers and applies the ability that comes out of it.
 * Request asks the service for candidates; a regular offer applies the first at once, while a
 * premium one lets the player pick in another popup, which answers into Apply. The spending guard
 * turns away a second request while one is running. After a success the new ability takes the old
 * one's place in the arguments, and the popup shows it.
 */
#include "game/menus/reshuffle/ReshufflePopup.h"

#include "base/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/data/CardVisualHolder.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/foundation/ui/RaisePopup.h"
#include "game/menus/account/Balances.h"
#include "game/menus/reshuffle/ReshufflePremiumResultPopup.h"
#include "game/menus/reshuffle/ReshuffleRegularResultPopup.h"
#include "game/services/account/AccountCreatureService.h"
#include "game/services/account/StaticDataService.h"

namespace Brackenvow
{

namespace
{

struct Offer
{
    CreatureReshuffleType Type;
    CurrencyType Currency;
};

// The position identifies an offer: the same index picks its button, its price and its entry in
// BuyButtons, so a new order here must be matched there.
constexpr std::array<Offer, ReshufflePopup::OfferCount> Offers{{
    {CreatureReshuffleType::Regular, CurrencyType::Coin},
    {CreatureReshuffleType::Regular, CurrencyType::Crystal},
    {CreatureReshuffleType::Premium, CurrencyType::Coin},
}};

} // namespace

ReshufflePopup::ReshufflePopup(Parts parts) : _parts(std::move(parts)) {}

void ReshufflePopup::OnCreate()
{
    _buying = GetObject().AddComponent<SpendingGuard>();
    UntilDestroyed += _buying->OnChanged.Subscribe(this, &ReshufflePopup::UpdateButtons);
}

void ReshufflePopup::OnEnable()
{
    // Asked for at each enabling. An offer without a known price stays disabled until the answer
    // comes.
    _staticDataService->GetReshufflePrices({Lifetime(), std::bind_front(&ReshufflePopup::OnPrices, this)});
    WatchBalances(*_userService, WhileEnabled, [this] { UpdateButtons(); });
    for (std::size_t offer = 0; offer < OfferCount; ++offer)
        WhileEnabled += _parts.Offers[offer].Button->OnClick.Subscribe([this, offer] { Request(offer); });
    UpdateButtons();
}

void ReshufflePopup::Initialize(ReshufflePopupArgs args)
{
    _args = std::move(args);
    Show();
}

void ReshufflePopup::Show()
{
    // There are two reasons to refuse, and they look different: the lock appears only if
    // CanBeReshuffled is false, not when the ability itself is unavailable.
    const bool isOffered = _args.CanBeReshuffled && _args.AbilityDto.IsAvailableForReshuffle;
    _parts.CardUIHolder->Initialize(_args.CreatureType, _args.AbilityDto, /*useCooldown=*/false);
    _parts.ReshuffleHolder->SetActive(isOffered);
    _parts.TextHolder->SetActive(!isOffered);
    _parts.CardLocker->SetActive(!_args.CanBeReshuffled);
    (isOffered ? _parts.Description : _parts.Text)->SetText(_args.Text);
    _parts.Icon->Sprite = _args.Icon;
    // A shorter list leaves the remaining icons as they are, and entries beyond the last offer are
    // ignored.
    for (std::size_t offer = 0; offer < std::min(OfferCount, _args.BuyButtons.size()); ++offer)
        _parts.Offers[offer].CurrencyIcon->Sprite = _args.BuyButtons[offer].Sprite;
}

void ReshufflePopup::OnPrices(const std::vector<CreatureReshufflePriceDto>& table)
{
    for (std::size_t offer = 0; offer < OfferCount; ++offer)
    {
        const auto row = std::ranges::find(table, Offers[offer].Type, &CreatureReshufflePriceDto::Type);
        // Without a row the price stays as it was, so one never received keeps its button off. A
        // row that lacks the amount gives 0 instead.
        if (row == table.end())
            continue;
        // The first two offers read the same regular row, one its coins and the other its
        // crystals.
        _prices[offer] =
            (Offers[offer].Currency == CurrencyType::Coin ? row->CoinAmount : row->CrystalAmount).value_or(0);
        _parts.Offers[offer].CurrencyText->SetText(FormatGrouped(*_prices[offer]));
    }
    UpdateButtons();
}

void ReshufflePopup::UpdateButtons()
{
    // Runs after each change of the guard, the balances or the prices, as any of them can change
    // the result.
    for (std::size_t offer = 0; offer < OfferCount; ++offer)
        _parts.Offers[offer].Button->Interactable =
            !_buying->IsBusy() && _prices[offer] &&
            _userService->HasEnoughCurrency(Offers[offer].Currency == CurrencyType::Coin, _prices[offer]->ToInt64());
}

void ReshufflePopup::Request(std::size_t offer)
{
    if (!_buying->TryBegin())
        return;
    ShowProgress(true);
    _accountCreatureService->RequestReshuffle(
        _args.CreatureId, Offers[offer].Type, Offers[offer].Currency,
        {Lifetime(), std::bind_front(&ReshufflePopup::OnCandidates, this, offer), [this] { ShowFailure(); }});
}

void ReshufflePopup::OnCandidates(std::size_t offer, const std::vector<AbilityDto>& candidates)
{
    ShowProgress(false);
    // A player who has closed the popup no longer means to pay.
    if (candidates.empty() || !GetObject().GetComponentInParent<UI::Popup>()->IsShown())
        return _buying->End();
    // Regular goes straight on with the guard still held, and candidates after the first are not
    // used.
    if (Offers[offer].Type == CreatureReshuffleType::Regular)
        return Apply(offer, candidates.front());
    // The candidates' popup covers this one, and takes one pick.
    _buying->End();
    // The offer is bound in advance, so the pick has to bring only the ability.
    RaisePopup::RaiseWithArgs<ReshufflePremiumResultPopup>(
        GetObject().GetScope(), _parts.PremiumResultPopup, _args.CreatureType, candidates,
        Reply<const AbilityDto&>(Lifetime(), std::bind_front(&ReshufflePopup::Apply, this, offer)));
}

void ReshufflePopup::Apply(std::size_t offer, const AbilityDto& ability)
{
    // The premium path let go of the guard while the player was choosing, so it has to be taken
    // before paying.
    _buying->Begin();
    ShowProgress(true, "ID_RESHUFFLE_APPLYING");

    // Not tied to the popup: the screen behind it must hear of what has been paid for.
    const auto onResult = [offer, ability, popup = Handle(this), &creatures = *_accountCreatureService,
                           id = _args.CreatureId, onReshuffle = _args.OnReshuffle](bool isApplied) {
        // The creature is fetched again after the change, and the screen gets that fresh state
        // even if the popup is gone. The captured copies make this possible; the service is held
        // by reference and must outlive the request.
        if (isApplied)
            creatures.GetById(id, {{}, [onReshuffle](const auto& owned) { onReshuffle(owned.CreatureRef.value()); }});
        // The handle is empty once the popup has been destroyed, and then nothing of it may be
        // touched.
        if (popup && isApplied)
            popup->OnApplied(offer, ability);
        else if (popup)
            popup->ShowFailure();
    };
    _accountCreatureService->ApplyReshuffle(_args.CreatureId, _prices[offer], _args.AbilityDto.Id, ability.Id,
                                            Offers[offer].Type, Offers[offer].Currency, {{}, onResult});
}

void ReshufflePopup::OnApplied(std::size_t offer, const AbilityDto& ability)
{
    ShowProgress(false);
    _buying->End();
    if (Offers[offer].Type == CreatureReshuffleType::Regular)
        RaisePopup::RaiseWithArgs<ReshuffleRegularResultPopup>(GetObject().GetScope(), _parts.RegularResultPopup,
                                                               _args.CreatureType, ability);
    // ApplyReshuffle sends this ability's id as the one to replace, so a second reshuffle must
    // start from the new ability.
    _args.AbilityDto = ability;
    _args.Icon = _cardVisualHolder->GetIcon(ability.IconVisualId);
    _args.Text = _localizationService->GetText(ability.DescriptionTranslations);
    Show();
}

void ReshufflePopup::ShowFailure()
{
    // The loader goes off, but the message stays in its text until the next call of ShowProgress.
    ShowProgress(false, "ID_RESHUFFLE_FAILED");
    _buying->End();
}

void ReshufflePopup::ShowProgress(bool isBusy, std::string_view textKey)
{
    _parts.Loader->SetActive(isBusy);
    _parts.LoaderText->SetText(textKey.empty() ? "" : _localizationService->GetText(textKey));
}

} // namespace Brackenvow
