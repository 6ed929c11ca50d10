#pragma once

#include "base/Decimal.h"
#include "engine/ui/controls/Button.h"

namespace Brackenvow
{

class MetamaskController;

namespace SDKWrappers
{
class UserService;
}

/// Lets a button be used only while the account meets some conditions. Rules whose service the scope lacks are skipped,
/// but for those about the sign-in, which then block.
class ButtonBlockUnderConditions final : public Component
{
public:
    struct Rules
    {
        /// Both the balance and the allowance must cover it.
        std::optional<double> BlockIfNotEnoughCoins = 1000;
        std::optional<double> BlockIfNotEnoughGems = 1000;
        bool BlockIfNotAuthorized = false;
        bool BlockIfAuthorized = false;
        bool BlockIfWalletNotLinked = false;
        bool BlockIfWalletLinked = false;
        bool BlockIfSigningInProgress = false;
    };

    /// For a gate that asks for no money.
    static Rules Free() { return {std::nullopt, std::nullopt}; }

    ButtonBlockUnderConditions(Handle<UI::Button> button, Rules rules) : _button(std::move(button)), _rules(rules) {}

    /// Switches an object off, in place of greying the button.
    bool DisableTargetWhenBlocked = false;
    /// Its own object if there is none.
    Handle<GameObject> TargetToDisable;

    bool InteractableNow() const { return EvaluateState(); }
    void Evaluate();

    /// An absent amount switches its rule off; an absent flag stays as it is.
    void Initialize(std::optional<Decimal> coins, std::optional<Decimal> gems,
                    std::optional<bool> blockIfNotAuthorized = {}, std::optional<bool> blockIfWalletNotLinked = {});

    // Aids for tuning the rules while the game runs. A rule that is switched on switches its opposite off.
    void SetBlockIfAuthorized(bool block) { SetRule(_rules.BlockIfAuthorized, _rules.BlockIfNotAuthorized, block); }
    void SetBlockIfNotAuthorized(bool block) { SetRule(_rules.BlockIfNotAuthorized, _rules.BlockIfAuthorized, block); }
    void SetBlockIfWalletLinked(bool block)
    {
        SetRule(_rules.BlockIfWalletLinked, _rules.BlockIfWalletNotLinked, block);
    }
    void SetBlockIfWalletNotLinked(bool block)
    {
        SetRule(_rules.BlockIfWalletNotLinked, _rules.BlockIfWalletLinked, block);
    }
    void SetCoinsToCurrent();
    void SetGemsToCurrent();

private:
    void OnCreate() override;
    void OnStart() override;
    bool EvaluateState() const;
    double SpendableCoins() const;
    void SetRule(bool& rule, bool& opposite, bool block);

    Handle<UI::Button> _button;
    Rules _rules;
    SDKWrappers::UserService* _userService = nullptr;
    MetamaskController* _metamaskController = nullptr;
};

} // namespace Brackenvow
