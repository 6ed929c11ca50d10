/*
 * Fills an ability card's images, texts and cooldown display. Both Initialize overloads feed Show,
 * which sets the art at once and keeps the wording in all languages, so that UpdateData can write
 * the texts again whenever the locale changes. The cooldown display is a separate, optional step
 * after it.
 */
#include "game/battle/ui/CardUIHolder.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/abilities/CreatureAbility.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/foundation/data/CardVisualHolder.h"
#include "game/foundation/localization/LocalizationExtensions.h"
#include "game/foundation/localization/LocalizationService.h"

namespace Brackenvow
{

CardUIHolder::CardUIHolder(Parts parts) : _parts(std::move(parts)) {}

void CardUIHolder::OnEnable()
{
    WhileEnabled += _localizationService->OnLocaleChanged.Subscribe(this, &CardUIHolder::UpdateData);
    // Catches up with a locale change that came while the card was disabled.
    UpdateData();
}

void CardUIHolder::Initialize(const WorldCreature& selectedCreature, const CreatureAbility& ability, bool useCooldown)
{
    const auto definition = ability.Snapshot();
    Show(selectedCreature.Snapshot()->Type, ability.VisualData.IconId, definition->CoolDown,
         {definition->Rarity, definition->NameTranslations, definition->DescriptionTranslations});
    // Without useCooldown the overlay and the greyscale stay as they were.
    if (useCooldown)
        ShowCooldown(ability.CoolDown(), definition->CoolDown);
}

void CardUIHolder::Initialize(CreatureType type, const AbilityDto& ability, bool useCooldown)
{
    Show(type, ability.IconVisualId, ability.CoolDown,
         {ability.Rarity, ability.NameTranslations, ability.DescriptionTranslations});
    // The full cooldown also stands for the remaining one here: a cooldown of 3 fills the overlay
    // completely and greys the card.
    if (useCooldown)
        ShowCooldown(ability.CoolDown, ability.CoolDown);
}

void CardUIHolder::OnCooldownTick(float value)
{
    _parts.CooldownImage->FillAmount = value;
}

void CardUIHolder::Show(CreatureType type, int iconId, int coolDown, Wording wording)
{
    const CardVisualHolder& art = *_cardVisualHolder;
    _parts.IconImage->Sprite = art.GetIcon(iconId);
    _parts.RarityImage->Sprite = art.GetRarity(static_cast<int>(wording.Rarity));
    _parts.FrameImage->Sprite = art.GetFrame(static_cast<int>(type));
    _parts.FrameInsideImage->Sprite = art.GetInnerFrame(static_cast<int>(type));
    _parts.ContainerImage->Sprite = art.GetDescription(static_cast<int>(type));
    _parts.CooldownTimeText->SetText(std::to_string(coolDown));
    _wording = std::move(wording);
    UpdateData();
}

void CardUIHolder::ShowCooldown(int current, int full)
{
    // One turn left of 4 gives a fill of 0.25. A full cooldown of 0 gives 0 rather than a division
    // by zero.
    OnCooldownTick(full != 0 ? static_cast<float>(current) / static_cast<float>(full) : 0);
    _parts.CooldownContainer->SetActive(full != 0 && current > 0);
    _parts.RuntimeCooldownTimeText->SetText(std::to_string(current));
    SetGreyscale(current > 0 ? 1 : 0);
}

void CardUIHolder::UpdateData()
{
    // OnEnable can run before the first Initialize, when there is no wording to show yet.
    if (!_wording)
        return;
    _parts.RarityText->SetText(
        _localizationService->GetText(LocalizationExtensions::GetLocalizationString(_wording->Rarity)));
    _parts.NameText->SetText(_localizationService->GetText(_wording->Name));
    _parts.DescriptionText->SetText(_localizationService->GetText(_wording->Description));
}

void CardUIHolder::SetGreyscale(float amount)
{
    // Inactive children are included so that images inside a hidden cooldown container match the
    // rest when it appears.
    for (UI::Image* image : GetObject().GetComponentsInChildren<UI::Image>(Inactive::Include))
        image->Grayscale = amount;
}

} // namespace Brackenvow
