#pragma once

#include "game/menus/creatures/CreaturesCardsContainer.h"
#include "game/menus/navigation/ITransitionScreenCallbackReceiver.h"
#include "game/services/account/AccountCreatureService.h"
#include "game/services/session/UserService.h"

namespace Brackenvow
{

/// The list of the account's creatures. A tap on one leads to its details.
class CreatureSelectionView final : public Component, public ITransitionScreenCallbackReceiver
{
public:
    explicit CreatureSelectionView(CreaturesCardsContainer& cardsContainer) : _cardsContainer(cardsContainer) {}

    void OnCardClick(CreatureCardUI& card);
    void OnScreenShow() override {}

    /// The last one tapped.
    std::optional<AccountCreatureDto> SelectedCreature;

private:
    void OnStart() override;
    void OnEnable() override;

    Handle<CreaturesCardsContainer> _cardsContainer;
    Injected<SDKWrappers::UserService> _userService;
    Injected<SDKWrappers::AccountCreatureService> _accountCreatureService;
};

} // namespace Brackenvow
