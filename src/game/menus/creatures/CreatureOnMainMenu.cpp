/*
 * Keeps one village spot in step with its creature: the record in Data, the model under the parent
 * object, the health display and the outline. Initialize replaces both record and model, while
 * UpdateData changes only the record and redraws the health. The model's parts arrive later
 * through Assemble, so the highlight is kept as a flag and applied again once they are there.
 */
#include "game/menus/creatures/CreatureOnMainMenu.h"

#include "base/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/GroundDecal.h"
#include "engine/scene/World.h"
#include "game/battle/creatures/CreatureGenerator.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/effects/VFXTarget.h"
#include "game/foundation/data/PlayerWorldItemsHolder.h"
#include "game/foundation/services/RaycastTarget.h"

namespace Brackenvow
{

CreatureOnMainMenu::CreatureOnMainMenu(Parts parts) : _parts(std::move(parts)) {}

void CreatureOnMainMenu::Initialize(AccountCreatureDto dto)
{
    // Removes the former model and its tap subscription first, so that two creatures never share
    // the spot.
    Clear();
    Data = std::move(dto);
    const CreatureDto& record = Data->CreatureRef.value();

    GameObject& model =
        _parts.CreatureParent->Instantiate(_templates->Get(_worldItems->CreaturePrefabs.GetPrefab(record.ModelRefId)));
    _creature = model.GetComponent<WorldCreature>();
    Target = _creature->GetVFXTarget();
    _taps = model.AddComponent<RaycastTarget>().OnHit.Subscribe(this, &CreatureOnMainMenu::Click);
    // The routine takes its record by value, since it runs on after this call, when Data may
    // already have been replaced.
    _creature->StartRoutine(Assemble(_creature, record));
    _creature->GetDecalProjector().SetEnabled(false);
    GroundCreatures();
    SetHealth(Data->HealthCurrent, record.HealthMax);
}

Routine CreatureOnMainMenu::Assemble(Handle<WorldCreature> creature, CreatureDto record)
{
    co_await _creatureGenerator->Generate(creature, &record, record.Type);
    // The outline needs the meshes, and a healed creature keeps the one that it had.
    ApplyOutline();
}

void CreatureOnMainMenu::OnLateUpdate(float)
{
    if (_parts.Shadow)
        _parts.Shadow->SetActive(_creature && _creature->IsActiveAndEnabled());
}

void CreatureOnMainMenu::Clear()
{
    _taps.Reset();
    if (_creature)
        _creature->GetObject().Destroy();
}

void CreatureOnMainMenu::UpdateData(CreatureDto creature)
{
    // Built apart from Data, because the account id and current health are still read from the old
    // record. Without one, the creature counts as fully healed.
    AccountCreatureDto owned;
    owned.CreatureId = creature.Id;
    owned.AccountId = Data ? Data->AccountId : "";
    owned.HealthCurrent = Data ? Data->HealthCurrent : creature.HealthMax;
    SetHealth(owned.HealthCurrent, creature.HealthMax);
    owned.CreatureRef = std::move(creature);
    Data = std::move(owned);
}

void CreatureOnMainMenu::GroundCreatures()
{
    if (!_creature)
        return;
    Transform& pose = _creature->GetTransform();
    const auto hit = GetWorld().GetSystem<PhysicsSystem>().Raycast({pose.Position(), -Axis::Up});
    // A hit on the creature's own colliders is no ground. With no usable hit it stays where it is.
    if (hit && !hit->Object->IsWithin(_creature->GetObject()))
        pose.SetPosition(hit->Point);
}

void CreatureOnMainMenu::Heal(float amount)
{
    const float maxHealth = Data.value().CreatureRef->HealthMax;
    // Held between 0 and the maximum: 12 plus 5 with a maximum of 15 shows 15, and 12 minus 20
    // shows 0. Data is not changed, so a repeated call starts from 12 again.
    SetHealth(std::max(0.0f, std::min(Data->HealthCurrent + amount, maxHealth)), maxHealth);
}

void CreatureOnMainMenu::SetHighlight(bool isHighlighted)
{
    if (isHighlighted == _isHighlighted)
        return;
    _isHighlighted = isHighlighted;
    ApplyOutline();
}

void CreatureOnMainMenu::EnableHighlight()
{
    // Only reported: SetHighlight then finds nothing to change and returns.
    if (_isHighlighted)
        Log::Error("Tried to enable highlight even though it was already enabled");
    SetHighlight(true);
}

void CreatureOnMainMenu::DisableHighlight()
{
    if (!_isHighlighted)
        Log::Error("Tried to disable highlight even though it was already disabled");
    SetHighlight(false);
}

void CreatureOnMainMenu::ApplyOutline()
{
    // With no creature the flag alone remains, and the next one gets its outline at the end of
    // Assemble.
    if (_creature)
        _creature->SetCreatureOutlineImmediate(_isHighlighted ? UnitOutline::Possible : UnitOutline::None);
}

void CreatureOnMainMenu::HidePlusIcon()
{
    if (_parts.PlusIcon)
        _parts.PlusIcon->SetActive(false);
}

void CreatureOnMainMenu::SetCreatureActive(bool isActive)
{
    if (_creature)
        _creature->GetObject().SetActive(isActive);
}

void CreatureOnMainMenu::SetOccupied(bool isOccupied)
{
    SetCreatureActive(isOccupied);
    _parts.HealthGroup->SetActive(isOccupied);
    if (_parts.PlusIcon)
        _parts.PlusIcon->SetActive(!isOccupied);
}

} // namespace Brackenvow
