#pragma once

#include "game/menus/creatures/CreatureOnMainMenu.h"
#include "game/services/account/AccountCreatureService.h"
#include "game/services/session/UserService.h"

namespace Brackenvow
{

/// Stands the account's most seasoned creatures on the village green, each time the main menu opens.
class CreatureShowcase final : public Component
{
public:
    /// The place of honour first.
    explicit CreatureShowcase(std::vector<Handle<CreatureOnMainMenu>> slots) : _slots(std::move(slots)) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void Show(std::vector<AccountCreatureDto> creatures);

    std::vector<Handle<CreatureOnMainMenu>> _slots;
    CancellationSource _request;
    Injected<SDKWrappers::AccountCreatureService> _accountCreatureService;
    Injected<SDKWrappers::UserService> _userService;
};

} // namespace Brackenvow
