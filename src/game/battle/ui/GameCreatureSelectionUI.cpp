/*
 * Binds one entry of the bar to a creature. Initialize subscribes to the creature, shows the icon
 * of its type and looks up the account's own copy, whose portrait later replaces that icon if
 * there is one. SetIconState redraws the entry from the creature's present state, while clicks and
 * changes of action points go out as events and are decided on by the listener.
 */
#include "game/battle/ui/GameCreatureSelectionUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/foundation/assets/ImageCache.h"
#include "game/services/account/AccountCreatureService.h"

namespace Brackenvow
{

namespace
{

// Each creature type needs a case here, or Initialize throws when it picks the icon.
std::string IconKey(CreatureType type)
{
    switch (type)
    {
    case CreatureType::Brimlet:
        return "creature_brimlet_icon";
    case CreatureType::Tidefang:
        return "creature_tidefang_icon";
    case CreatureType::Marrowick:
        return "creature_marrowick_icon";
    case CreatureType::Glimmerkin:
        return "creature_glimmerkin_icon";
    default:
        throw std::out_of_range("No icon is known for the creature type " + EnumName(type) + ".");
    }
}

} // namespace

GameCreatureSelectionUI::GameCreatureSelectionUI(Parts parts) : _parts(std::move(parts)) {}

void GameCreatureSelectionUI::Initialize(WorldCreature& creature, const IconsData& iconsData)
{
    _creature = creature;
    // This only passes the change on and does not redraw, so the listener has to call
    // SetIconState.
    UntilDestroyed += creature.ActionPoints().OnValueChanged().Subscribe(
        [this](const void*, int, int points) { ActionPointsChanged.Raise(*this, points); });
    UntilDestroyed += creature.OnStunned.Subscribe(this, &GameCreatureSelectionUI::SetIconState);

    // Set before the lookup, so the entry has a picture while the portrait loads and keeps it if
    // none arrives.
    _parts.Icon->Sprite = iconsData.GetIcon(IconKey(creature.Snapshot()->Type));
    SetIconState();

    const auto onFound = [this](const AccountCreatureDto& owned) {
        if (owned.CreatureRef && !owned.CreatureRef->ImageUrl.empty())
            LoadPortrait(owned.CreatureRef->ImageUrl);
    };
    _accountCreatureService->GetById(creature.Snapshot()->Id, {Lifetime(), onFound});
}

void GameCreatureSelectionUI::SetIconState()
{
    if (!_creature)
        return;
    const bool isDead = _creature->IsDead();
    const bool isSelected = _creature->IsSelected();
    // Death is tested first and outranks selection, for the background as for the greyscale and
    // the stun icon.
    _parts.Background->Style = isDead       ? _parts.DeadBackground
                               : isSelected ? _parts.SelectedBackground
                                            : _parts.AliveBackground;
    // 0 is full colour and 1 is grey. A living creature without points stays coloured while
    // selected and turns grey once it is not; a dead one is grey in any case.
    _parts.Background->Grayscale = _parts.Icon->Grayscale =
        !isDead && (isSelected || _creature->HasActionPoints()) ? 0 : 1;
    _parts.SkullIcon->SetActive(isDead);
    _parts.SelectedIndicator->SetActive(isSelected);
    _parts.StunIcon->SetActive(!isDead && _creature->IsStunned());
}

void GameCreatureSelectionUI::OnClickHandler()
{
    // A dead creature's entry ignores the click, so it cannot be selected from the bar.
    if (_creature && !_creature->IsDead())
        OnClick.Raise(_creature);
}

void GameCreatureSelectionUI::LoadPortrait(const std::string& url)
{
    _imageCache->LoadImage(url, Reply<SpritePtr>(Lifetime(), [this](SpritePtr portrait) {
                               if (portrait)
                                   _parts.Icon->Sprite = std::move(portrait);
                           }));
}

} // namespace Brackenvow
