/*
 * Loads the creature cards whenever it is enabled with an authorized user, and turns a tap on a
 * card into a signal.
 */
#include "game/menus/creatures/CreatureSelectionView.h"

#include "engine/scene/World.h"
#include "engine/ui/views/Signals.h"
#include "game/foundation/ui/UiIds.h"

namespace Brackenvow
{

void CreatureSelectionView::OnStart()
{
    UntilDestroyed += _cardsContainer->OnClick.Subscribe(this, &CreatureSelectionView::OnCardClick);
}

void CreatureSelectionView::OnEnable()
{
    if (_userService->IsAuthorized())
        _cardsContainer->PopulateContainer([this](auto reply) { _accountCreatureService->GetAll(std::move(reply)); });
}

void CreatureSelectionView::OnCardClick(CreatureCardUI& card)
{
    // Stored before the signal is sent, so that whoever reacts to it finds the new choice.
    SelectedCreature = card.Data;
    GetWorld().GetSystem<UI::Signals>().Send(UiIds::Signals::CreatureSelected);
}

} // namespace Brackenvow
