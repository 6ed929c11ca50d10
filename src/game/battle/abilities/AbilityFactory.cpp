/*
 * Turns an ability's record into the object that the battle aims and plays. `Create` reads one
 * snapshot, copies the card's look out of it, then walks the phases in the record's order and
 * gives each a target selector and an executor, both made by the container. The factory keeps
 * nothing but its reference to the container, which must therefore outlive it.
 */
#include "game/battle/abilities/AbilityFactory.h"

#include "base/Container.h"
#include "game/battle/GameRuntimeData.h"
#include "game/battle/abilities/AbilityTargetSelector.h"
#include "game/battle/abilities/CastAbilityExecutor.h"
#include "game/battle/abilities/CreatureAbility.h"
#include "game/battle/abilities/EmptyAbilityExecutor.h"
#include "game/battle/abilities/MeleeAbilityExecutor.h"
#include "game/battle/abilities/RangeAbilityExecutor.h"
#include "game/battle/effects/VFXService.h"
#include "game/battle/ui/GameAbilityCastBorderUI.h"
#include "game/foundation/services/InputService.h"
#include "game/foundation/services/RandomService.h"
#include "game/services/settings/AudioService.h"

namespace Brackenvow
{

std::shared_ptr<CreatureAbility> AbilityFactory::Create(const AbilityPtr& data) const
{
    const auto definition = data->Snapshot();
    AbilityVisualData look{.Rarity = static_cast<int>(definition->Rarity),
                           .FrameId = definition->FrameVisualId,
                           .IconId = definition->IconVisualId,
                           .DescriptionId = definition->DescriptionVisualId,
                           .Name = definition->Name,
                           .Description = definition->Description};
    std::vector<AbilityPhase> phases;
    for (const AbilityPhaseDto& phase : *definition->Phases)
    {
        // The position in this vector is the phase's index: `ExecuteServer` pairs it with the
        // target list at the same position, and `ApplyPhase` looks up the record's phase by it, so
        // no phase may be skipped or reordered here.
        phases.push_back({.TargetSelector = GetSelector(phase),
                          .Executor = GetExecutor(phase),
                          .TrajectoryType = phase.TrajectoryType,
                          .RangeType = phase.RangeType,
                          .StartVfxName = phase.StartVfxName,
                          .ProjectileVfxName = phase.ProjectileVfxName,
                          .ProjectileVfxDuration = phase.ProjectleVFXDuration,
                          .EndVfxName = phase.EndVfxName,
                          .StartAudioName = phase.StartAudioName,
                          .ProjectileAudioName = phase.ProjectileAudioName,
                          .EndAudioName = phase.EndAudioName});
    }
    return std::make_shared<CreatureAbility>(data, std::move(look), std::move(phases));
}

std::shared_ptr<AbilityTargetSelector> AbilityFactory::GetSelector(const AbilityPhaseDto& phase) const
{
    // Only the two values that differ by phase are passed here; the constructor's other parameters
    // are left to the container.
    return _container.Instantiate<AbilityTargetSelector>(
        Arguments::Of(phase.TargetSelectorType, phase.CreaturesToSelect));
}

std::shared_ptr<AbilityExecutor> AbilityFactory::GetExecutor(const AbilityPhaseDto& phase) const
{
    // There is no default case, so a value outside these four reaches the null below. The replay
    // then skips the animation but still applies the phase.
    switch (phase.RangeType)
    {
    case AbilityRangeType::Melee:
        return _container.Instantiate<MeleeAbilityExecutor>();
    case AbilityRangeType::Ranged:
        return _container.Instantiate<RangeAbilityExecutor>();
    case AbilityRangeType::Cast:
        return _container.Instantiate<CastAbilityExecutor>();
    case AbilityRangeType::None:
        return _container.Instantiate<EmptyAbilityExecutor>();
    }
    return nullptr;
}

} // namespace Brackenvow
