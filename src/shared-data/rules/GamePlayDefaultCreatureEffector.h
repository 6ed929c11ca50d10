#pragma once

#include "shared-data/rules/IGamePlayCreature.h"

namespace Brackenvow
{

/// A lasting effect in progress: it counts its turns, and leaves the rest to the behaviour of its kind.
class GamePlayDefaultCreatureEffector final : public IGamePlayCreatureEffector
{
public:
    GamePlayDefaultCreatureEffector(IGamePlayCreature& bearer, IGamePlayCreature* caster, EffectorDataPtr data);

    int TurnsRemaining() const override { return _turnsRemaining; }
    const EffectorDataPtr& Data() const override { return _data; }
    IGamePlayCreature* CreatureRef() const { return _bearer.Get(); }
    IGamePlayCreature* CastedByRef() const override { return _caster.Get(); }
    StatePtr State() const override { return _state; }
    void SetState(StatePtr state) override;

    void PreTurnTick() override;
    void TurnTick() override;
    void AfterTurnTick() override;

private:
    RulesLink<IGamePlayCreature> _bearer;
    RulesLink<IGamePlayCreature> _caster;
    EffectorDataPtr _data;
    StatePtr _state;
    int _turnsRemaining = 0;
};

} // namespace Brackenvow
