#pragma once

#include "base/Event.h"
#include "base/Task.h"
#include "game/battle/abilities/AbilityPhase.h"
#include "game/battle/creatures/CreatureTypes.h"
#include "shared-data/rules/IGamePlayCreatureAbility.h"

namespace Brackenvow
{

/// An ability as the battle shows it, over the rules' ability that holds the numbers. Its creature owns it.
///
/// A cast runs twice: `ExecuteClient` collects the targets and changes nothing, and `ExecuteServer` plays and applies
/// it once the node has confirmed it.
class CreatureAbility final : public IGamePlayCreatureAbility
{
public:
    /// Throws std::invalid_argument when there is no phase.
    CreatureAbility(AbilityPtr core, AbilityVisualData visualData, std::vector<AbilityPhase> phases);

    const AbilityPtr Core;
    const AbilityVisualData VisualData;
    const std::vector<AbilityPhase> Phases;

    /// The targets have been chosen.
    Event<CreatureAbility&, const CreatureTargets&> OnAbilityCasted;

    /// The phase that is being aimed or played, or null.
    const AbilityPhase* CurrentPhase() const { return _currentPhase; }
    /// While a replay runs.
    bool AbilityInProcess() const { return _abilityInProcess; }
    int Loops() const { return Snapshot()->Loops; }
    std::string Name() const { return Snapshot()->Name; }

    /// Without `targetsList`, the first phase's touch handler exists when this call returns.
    Routine ExecuteClient(Handle<WorldCreature> caster, std::optional<CreatureTargets> targetsList);
    /// Calls back whatever goes wrong on the way, since the node's later events wait for it.
    Routine ExecuteServer(Handle<WorldCreature> worldCaster, CreatureTargets worldPhaseTargets, int salt,
                          std::function<void()> callback);

    SnapshotPtr Snapshot() const override { return Core->Snapshot(); }
    StatePtr State() const override { return Core->State(); }
    void SetState(SnapshotPtr snapshot, StatePtr state) override { Core->SetState(snapshot, state); }
    IGamePlayCreature* CreatureRef() const override { return nullptr; }
    bool IsAvailable() const override { return Core->IsAvailable(); }
    int CoolDown() const override { return Core->CoolDown(); }
    int Index() const override { return Core->Index(); }
    bool IsAvailableForUse() const override { return Core->IsAvailableForUse(); }
    void SetCoolDown(int coolDown) override { Core->SetCoolDown(coolDown); }
    void ApplyApplicators(const AbilityPhaseDto& phase, IGamePlayCreature& caster, const TargetList& creatures,
                          int salt) override;
    void ApplyEffectors(const AbilityPhaseDto& phase, IGamePlayCreature& caster, const TargetList& creatures,
                        int salt) override;
    void PreTurnTick() override { Core->PreTurnTick(); }
    void TurnTick() override { Core->TurnTick(); }
    void AfterTurnTick() override { Core->AfterTurnTick(); }

private:
    Routine ReplayPhase(std::size_t index, Handle<WorldCreature> caster, CreatureList targets, int salt);
    void ApplyPhase(std::size_t index, WorldCreature& caster, const CreatureList& targets, int salt);

    const AbilityPhase* _currentPhase = nullptr;
    bool _abilityInProcess = false;
};

} // namespace Brackenvow
