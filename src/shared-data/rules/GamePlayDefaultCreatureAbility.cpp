/*
 * Keeps one ability's cooldown and carries out single phases of a cast. The room calls
 * ApplyApplicators and then ApplyEffectors for each phase, and SetCoolDown once at the end.
 * TurnTick counts down from there to 0, where IsAvailable leaves the decision to the state record.
 */
#include "shared-data/rules/GamePlayDefaultCreatureAbility.h"

#include "shared-data/rules/GamePlayApplicatorHelper.h"
#include "shared-data/rules/GamePlayEffectorHelper.h"

namespace Brackenvow
{

GamePlayDefaultCreatureAbility::GamePlayDefaultCreatureAbility(IGamePlayCreature& creature, SnapshotPtr snapshot,
                                                               StatePtr state)
    : _creature(&creature)
{
    if (!snapshot)
        throw std::invalid_argument("An ability needs a snapshot.");
    // Index() and IsAvailableForUse() read the state without a check, so there has to be one from
    // the start.
    if (!state)
        state = std::make_shared<RoomPlayerCreatureAbilityStateDto>(RoomPlayerCreatureAbilityStateDto{
            .Id = snapshot->Id, .Index = snapshot->Index, .IsAvailableForUse = snapshot->IsAvailableForUse});
    SetState(std::move(snapshot), std::move(state));
}

void GamePlayDefaultCreatureAbility::SetState(SnapshotPtr snapshot, StatePtr state)
{
    if (snapshot)
        _snapshot = std::move(snapshot);
    if (!state)
        return;
    _state = std::move(state);
    // Leaves _ignoreFirstTick alone: after a cast, the next TurnTick spares the recorded count as
    // well.
    _coolDown = _state->CoolDown;
}

void GamePlayDefaultCreatureAbility::SetCoolDown(int coolDown)
{
    // The tick that ends the caster's own turn does not count. A cooldown of 2 reads 2, 1 and 0
    // after the next three ticks.
    _ignoreFirstTick = true;
    _coolDown = coolDown;
}

void GamePlayDefaultCreatureAbility::ApplyApplicators(const AbilityPhaseDto& phase, IGamePlayCreature& caster,
                                                      const TargetList& creatures, int salt)
{
    for (const AbilityApplicatorDataDto& data : phase.Applicators)
        GamePlayApplicatorHelper::Get(data.ApplicatorType).Apply(data, phase, caster, creatures, salt);
}

void GamePlayDefaultCreatureAbility::ApplyEffectors(const AbilityPhaseDto& phase, IGamePlayCreature& caster,
                                                    const TargetList& creatures, int)
{
    // The caster may be a stage actor that forwards to the owner. Effects remember the owner.
    IGamePlayCreature& owner = CreatureRef() ? *CreatureRef() : caster;

    for (const EffectorDataPtr& data : phase.EffectorsToApplyAtCaster)
    {
        // OnApply gets the caster as passed in, so a stage actor takes part, while the effect
        // itself is listed on the owner.
        GamePlayEffectorHelper::Get(data->Type).OnApply(*data, caster, &caster);
        owner.AddEffector(&owner, data);
    }
    for (const EffectorDataPtr& data : phase.EffectorsToRemoveFromCaster)
        owner.RemoveEffector(data);

    for (const EffectorDataPtr& data : phase.EffectorsToApplyAtTargets)
    {
        for (IGamePlayCreature* target : creatures)
        {
            GamePlayEffectorHelper::Get(data->Type).OnApply(*data, *target, &caster);
            target->AddEffector(&owner, data);
        }
    }
    for (const EffectorDataPtr& data : phase.EffectorsToRemoveFromTargets)
    {
        for (IGamePlayCreature* target : creatures)
            target->RemoveEffector(data);
    }
}

void GamePlayDefaultCreatureAbility::TurnTick()
{
    // Stops at 0, and lifts a negative count to 0, because IsAvailable asks for exactly 0.
    if (!std::exchange(_ignoreFirstTick, false))
        _coolDown = std::max(_coolDown, 1) - 1;
}

} // namespace Brackenvow
