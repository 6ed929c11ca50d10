/*
 * Counts down the turns of one effect and hands each tick to the behaviour of its kind, together
 * with bearer and caster. It does not remove itself: the creature that lists it does so once no
 * turns remain.
 */
#include "shared-data/rules/GamePlayDefaultCreatureEffector.h"

#include "base/Saturate.h"
#include "shared-data/rules/GamePlayEffectorHelper.h"

namespace Brackenvow
{

GamePlayDefaultCreatureEffector::GamePlayDefaultCreatureEffector(IGamePlayCreature& bearer, IGamePlayCreature* caster,
                                                                 EffectorDataPtr data)
    : _bearer(&bearer), _caster(caster), _data(std::move(data))
{
    if (!_data)
        throw std::invalid_argument("An effector needs a definition.");
    // Holds until a state record brings its own count.
    _turnsRemaining = _data->DurationInTurns;
}

void GamePlayDefaultCreatureEffector::SetState(StatePtr state)
{
    if (!state)
        return;
    _state = std::move(state);
    _turnsRemaining = _state->TurnsRemaining;
}

void GamePlayDefaultCreatureEffector::PreTurnTick()
{
    if (IGamePlayCreature* bearer = CreatureRef())
        GamePlayEffectorHelper::PreTick(*_data, *bearer, CastedByRef());
}

void GamePlayDefaultCreatureEffector::TurnTick()
{
    // Counts down even without a bearer. The count can pass below 0, so the creature tests for 0
    // or less.
    _turnsRemaining = SaturatingSubtract(_turnsRemaining, 1);
    if (IGamePlayCreature* bearer = CreatureRef())
        GamePlayEffectorHelper::Tick(*_data, *bearer, CastedByRef());
}

void GamePlayDefaultCreatureEffector::AfterTurnTick()
{
    if (IGamePlayCreature* bearer = CreatureRef())
        GamePlayEffectorHelper::AfterTick(*_data, *bearer, CastedByRef());
}

} // namespace Brackenvow
