#pragma once

#include "base/Injected.h"
#include "engine/ui/Text.h"
#include "game/services/session/UserService.h"

namespace Brackenvow
{

/// Shows something of the signed-in account and keeps it up to date. It is blank while nobody is signed in.
class AccountWidget : public Component
{
protected:
    virtual void Show(const SDKWrappers::UserService& user) = 0;
    virtual void ClearFields() = 0;

private:
    void OnStart() final;
    void Refresh();

    Injected<SDKWrappers::UserService> _userService;
};

/// The allowance, and in brackets the balance.
class CoinsUI final : public AccountWidget
{
public:
    explicit CoinsUI(UI::Text& coinsText) : _coinsText(coinsText) {}

private:
    void Show(const SDKWrappers::UserService& user) override;
    void ClearFields() override { _coinsText->SetText(""); }

    Handle<UI::Text> _coinsText;
};

class CrystalsUI final : public AccountWidget
{
public:
    explicit CrystalsUI(UI::Text& crystalsText) : _crystalsText(crystalsText) {}

private:
    void Show(const SDKWrappers::UserService& user) override;
    void ClearFields() override { _crystalsText->SetText(""); }

    Handle<UI::Text> _crystalsText;
};

/// The name, the account's level, and the experience towards the next one.
class UserProfileUI final : public AccountWidget
{
public:
    struct Parts
    {
        Handle<UI::Text> LevelText;
        Handle<UI::Text> NameText;
        Handle<UI::Text> ExperienceText;
        Handle<UI::Graphic> ExperienceProgress;
    };

    explicit UserProfileUI(Parts parts) : _parts(std::move(parts)) {}

private:
    void Show(const SDKWrappers::UserService& user) override;
    void ClearFields() override;

    Parts _parts;
};

} // namespace Brackenvow
