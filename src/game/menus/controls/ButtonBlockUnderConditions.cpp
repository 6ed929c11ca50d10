/*
 * Works out from balances, sign-in and wallet whether a button may be used, then applies the
 * answer to the button or to an object that is switched on and off. `OnCreate` looks up the
 * services, `OnStart` subscribes to their changes, and those events and the rule setters all end
 * in `Evaluate`. The answer is worked out afresh each time and not stored.
 */
#include "game/menus/controls/ButtonBlockUnderConditions.h"

#include "base/Container.h"
#include "engine/scene/GameObject.h"
#include "game/services/session/UserService.h"
#include "game/services/sign-in/MetamaskController.h"

namespace Brackenvow
{

void ButtonBlockUnderConditions::OnCreate()
{
    _userService = GetObject().GetScope().TryResolve<SDKWrappers::UserService>();
    _metamaskController = GetObject().GetScope().TryResolve<MetamaskController>();
}

void ButtonBlockUnderConditions::OnStart()
{
    // Accepts and ignores whatever arguments an event passes, so one handler fits them all.
    const auto evaluate = [this](const auto&...) { Evaluate(); };
    if (_userService)
    {
        UntilDestroyed += _userService->Coins().OnValueChanged().Subscribe(evaluate);
        UntilDestroyed += _userService->AllowanceCoins().OnValueChanged().Subscribe(evaluate);
        UntilDestroyed += _userService->Crystals().OnValueChanged().Subscribe(evaluate);
        UntilDestroyed += _userService->OnChangeAuthorized.Subscribe(evaluate);
    }
    if (_metamaskController)
    {
        UntilDestroyed += _metamaskController->OnProgress.Subscribe(evaluate);
        UntilDestroyed += _metamaskController->OnCompleted.Subscribe(evaluate);
        UntilDestroyed += _metamaskController->OnFailed.Subscribe(evaluate);
    }
    // Sets the first state without waiting for an event.
    Evaluate();
}

// Callers must check `_userService` first. A balance of 500 with an allowance of 200 gives 200.
double ButtonBlockUnderConditions::SpendableCoins() const
{
    return static_cast<double>(std::min(_userService->AllowanceCoins().Value(), _userService->Coins().Value()));
}

bool ButtonBlockUnderConditions::EvaluateState() const
{
    if (!_userService)
        return !(_rules.BlockIfNotAuthorized || _rules.BlockIfAuthorized || _rules.BlockIfWalletNotLinked ||
                 _rules.BlockIfWalletLinked || _rules.BlockIfSigningInProgress);

    // An exact match is enough: a price of 1000 passes with 1000 coins and blocks with 999.
    if (_rules.BlockIfNotEnoughCoins && *_rules.BlockIfNotEnoughCoins > SpendableCoins())
        return false;
    if (_rules.BlockIfNotEnoughGems && *_rules.BlockIfNotEnoughGems > _userService->Crystals().Value())
        return false;
    // Only the rule for the present state counts, so setting both of a pair blocks the button
    // either way.
    if (_userService->IsAuthorized() ? _rules.BlockIfAuthorized : _rules.BlockIfNotAuthorized)
        return false;
    if (_userService->IsCryptoWalletLinked() ? _rules.BlockIfWalletLinked : _rules.BlockIfWalletNotLinked)
        return false;
    return !(_rules.BlockIfSigningInProgress && _metamaskController && _metamaskController->SigningInProgress());
}

void ButtonBlockUnderConditions::Evaluate()
{
    if (!_button)
        return;
    // The subscriptions last until destruction, not until disabling, so a later event can switch
    // the object on again, even if it is this component's own.
    if (DisableTargetWhenBlocked)
        (TargetToDisable ? *TargetToDisable : GetObject()).SetActive(EvaluateState());
    else
        _button->Interactable = EvaluateState();
}

void ButtonBlockUnderConditions::Initialize(std::optional<Decimal> coins, std::optional<Decimal> gems,
                                            std::optional<bool> blockIfNotAuthorized,
                                            std::optional<bool> blockIfWalletNotLinked)
{
    _rules.BlockIfNotEnoughCoins = coins ? std::optional(coins->ToDouble()) : std::nullopt;
    _rules.BlockIfNotEnoughGems = gems ? std::optional(gems->ToDouble()) : std::nullopt;
    _rules.BlockIfNotAuthorized = blockIfNotAuthorized.value_or(_rules.BlockIfNotAuthorized);
    _rules.BlockIfWalletNotLinked = blockIfWalletNotLinked.value_or(_rules.BlockIfWalletNotLinked);
    Evaluate();
}

void ButtonBlockUnderConditions::SetRule(bool& rule, bool& opposite, bool block)
{
    rule = block;
    // Switching a rule off leaves its opposite as it was.
    opposite = opposite && !block;
    Evaluate();
}

void ButtonBlockUnderConditions::SetCoinsToCurrent()
{
    // Moves the price to what can be spent now, which just passes. A rule that is off stays off.
    if (_userService && _rules.BlockIfNotEnoughCoins)
        _rules.BlockIfNotEnoughCoins = SpendableCoins();
    Evaluate();
}

void ButtonBlockUnderConditions::SetGemsToCurrent()
{
    if (_userService && _rules.BlockIfNotEnoughGems)
        _rules.BlockIfNotEnoughGems = _userService->Crystals().Value();
    Evaluate();
}

} // namespace Brackenvow
