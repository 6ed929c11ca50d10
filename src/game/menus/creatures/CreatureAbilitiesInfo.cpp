/*
 * Fills the places of the ability page from a creature's abilities, matched by position. It also
 * leaves the icon and texts on the place's shop item, from which CreatureInfoView takes what the
 * reshuffle popup shows.
 */
#include "game/menus/creatures/CreatureAbilitiesInfo.h"

#include "game/foundation/localization/LocalizationExtensions.h"

namespace Brackenvow
{

void CreatureAbilitiesInfo::Initialize(const CreatureDto& creature)
{
    // Stops at the shorter list, so surplus abilities are not shown.
    for (std::size_t position = 0; position < std::min(creature.Abilities.size(), _infos.size()); ++position)
    {
        const CreatureAbilityDto& ability = creature.Abilities[position];
        const CreatureAbilityUIInfo& info = _infos[position];
        info.CardUIHolder->Initialize(creature.Type, ability, /*useCooldown=*/false);
        info.Lock->SetActive(!ability.IsAvailableForUse);

        ReshuffleItemView& item = *info.ReshuffleItemView;
        item.ShowcaseIcon = _cardVisualHolder->GetIcon(ability.IconVisualId);
        item.ShowcaseRarity =
            _localizationService->GetText(LocalizationExtensions::GetLocalizationString(ability.Rarity));
        item.ShowcaseName = _localizationService->GetText(ability.NameTranslations);
        item.ShowcaseText = DescriptionOf(creature, position);
    }
}

std::string CreatureAbilitiesInfo::DescriptionOf(const CreatureDto& creature, std::size_t position) const
{
    const CreatureAbilityDto& ability = creature.Abilities[position];
    // ShowsUnlockText is true only for a position that has an unlock text, so the result of
    // UnlockTextOf can be dereferenced here without another check.
    if (ShowsUnlockText(ability, creature.Level, position))
        return _localizationService->GetText(UnlockTextOf(position)->Key);
    return _localizationService->GetText(ability.DescriptionTranslations);
}

} // namespace Brackenvow
