#pragma once

#include "shared-data/rules/IGamePlayCreature.h"

namespace Brackenvow
{

/// An ability by the rules that the server shares. Without a state record it starts rested, as its snapshot has it.
class GamePlayDefaultCreatureAbility final : public IGamePlayCreatureAbility
{
public:
    GamePlayDefaultCreatureAbility(IGamePlayCreature& creature, SnapshotPtr snapshot, StatePtr state);

    SnapshotPtr Snapshot() const override { return _snapshot; }
    StatePtr State() const override { return _state; }
    /// A null state keeps the current values.
    void SetState(SnapshotPtr snapshot, StatePtr state) override;

    IGamePlayCreature* CreatureRef() const override { return _creature.Get(); }
    bool IsAvailable() const override { return _coolDown == 0 && IsAvailableForUse(); }
    int CoolDown() const override { return _coolDown; }
    int Index() const override { return _state->Index; }
    bool IsAvailableForUse() const override { return _state->IsAvailableForUse; }
    void SetCoolDown(int coolDown) override;

    void ApplyApplicators(const AbilityPhaseDto& phase, IGamePlayCreature& caster, const TargetList& creatures,
                          int salt) override;
    void ApplyEffectors(const AbilityPhaseDto& phase, IGamePlayCreature& caster, const TargetList& creatures,
                        int salt) override;

    void PreTurnTick() override {}
    void TurnTick() override;
    void AfterTurnTick() override {}

private:
    RulesLink<IGamePlayCreature> _creature;
    SnapshotPtr _snapshot;
    StatePtr _state;
    bool _ignoreFirstTick = false;
    int _coolDown = 0;
};

} // namespace Brackenvow
