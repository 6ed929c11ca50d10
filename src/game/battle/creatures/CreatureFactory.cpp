/*
 * Builds a creature under its slot: the shell first, then the health bar as a child of the shell,
 * then the link between them. The model is left to a routine that may finish after Create has
 * returned. The bar reads the creature's health only after Initialize has given it the room's
 * creature.
 */
#include "game/battle/creatures/CreatureFactory.h"

#include "game/battle/abilities/AbilityFactory.h"
#include "game/battle/creatures/CreatureGenerator.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/ui/CreatureBar.h"
#include "game/foundation/data/PlayerWorldItemsHolder.h"
#include "game/foundation/data/TemplateLibrary.h"

namespace Brackenvow
{

WorldCreature& CreatureFactory::Create(const CreaturePtr& creature, Player& player, GameObject& slot)
{
    constexpr float barHeight = 2;
    const auto snapshot = creature->Snapshot();

    const Template& shell = _templates.Get(_worldItems.CreaturePrefabs.GetPrefab(snapshot->ModelRefId));
    GameObject& root = slot.Instantiate(shell, &_container);
    WorldCreature& built = *Handle(root.GetComponent<WorldCreature>());

    GameObject& barRoot = root.Instantiate(_templates.Get(_worldItems.WorldUiPrefab), &_container);
    // Set in world space, so the bar stands 2 above the slot, whatever offset the shell has.
    barRoot.GetTransform().SetPosition(slot.GetTransform().Position() + Axis::Up * barHeight);
    CreatureBar& bar = *Handle(barRoot.GetComponent<CreatureBar>());

    // Runs on the creature and is not awaited here, so it ends if the creature is destroyed.
    built.StartRoutine(_generator.Generate(built, *creature->NftMetadataAttributes(), snapshot->Type));
    built.Initialize(creature, player);
    CreateAbilities(built);

    bar.HealthBar->Init(built.HealthCurrent().Value(), snapshot->HealthMax);
    bar.HealthBar->Follow(built.HealthCurrent());
    built.InitializeElements(bar);
    built.PostInitialize();
    return built;
}

void CreatureFactory::CreateAbilities(WorldCreature& creature)
{
    // Cleared first, so that another call replaces the abilities instead of doubling them.
    creature.BaseAbilities.clear();
    for (const AbilityPtr& ability : creature.GetInternalAbilities())
        creature.BaseAbilities.push_back(_abilityFactory.Create(ability));
}

} // namespace Brackenvow
