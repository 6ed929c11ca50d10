/*
 * Fills a set of card buttons with candidate abilities and hands the pressed one to the caller's
 * reply before hiding the popup.
 */
#include "game/menus/reshuffle/ReshufflePremiumResultPopup.h"

#include "engine/scene/GameObject.h"

namespace Brackenvow
{

void ReshufflePremiumResultPopup::Initialize(CreatureType creatureType, const std::vector<AbilityDto>& abilities,
                                             const Reply<const AbilityDto&>& selectedAbility)
{
    auto& popup = *GetObject().GetComponentInParent<UI::Popup>();
    for (std::size_t index = 0; index < _cardUIHolders.size(); ++index)
    {
        auto& button = *_cardUIHolders[index]->GetObject().GetComponentInParent<UI::Button>();
        button.GetObject().SetActive(index < abilities.size());
        // With two candidates and three cards, the third button is switched off and gets no
        // subscription.
        if (index >= abilities.size())
            continue;
        _cardUIHolders[index]->Initialize(creatureType, abilities[index], /*useCooldown=*/false);
        // The ability is captured by value, because the list belongs to the caller and may be gone
        // when the press comes.
        UntilDestroyed += button.OnClick.Subscribe([&popup, selectedAbility, ability = abilities[index]] {
            if (!popup.IsShown())
                return;
            selectedAbility(ability);
            popup.Hide();
        });
    }
}

} // namespace Brackenvow
