#pragma once

#include "shared-data/rules/GamePlayObservableVariable.h"
#include "shared-data/rules/IGamePlayCreatureAbility.h"
#include "shared-data/rules/IGamePlayCreatureEffector.h"
#include "shared-data/rules/RulesLink.h"

namespace Brackenvow
{

/// A creature as the rules see it. A caster is null where an effect has outlived, or never knew, who placed it.
class IGamePlayCreature : public IGamePlayState<RoomPlayerCreatureSnapshotDto, RoomPlayerCreatureStateDto>,
                          public IGamePlayTurnTick,
                          public RulesLinkTarget
{
public:
    /// In the order they were added.
    virtual EffectorList Effectors() const = 0;
    virtual IGamePlayPlayer* PlayerRef() const = 0;
    virtual const IReadOnlyGamePlayObservableVariable<float>& HealthCurrent() const = 0;
    virtual const IReadOnlyGamePlayObservableVariable<int>& ActionPoints() const = 0;
    virtual std::vector<AbilityPtr> Abilities() const = 0;
    /// Never null.
    virtual std::shared_ptr<PartMap> NftMetadataAttributes() const = 0;

    virtual const Event<const EffectorPtr&>& OnAddEffector() const = 0;
    virtual const Event<const EffectorPtr&>& OnRemoveEffector() const = 0;
    virtual const Event<>& OnPreTurnTick() const = 0;
    virtual const Event<>& OnTurnTick() const = 0;
    virtual const Event<>& OnAfterTurnTick() const = 0;

    /// Has at least one whole point of health.
    virtual bool IsAlive() const = 0;
    /// Alive, with an action point and an ability to spend it on.
    virtual bool IsAvailable() const = 0;

    /// Replaces the effectors that the new one overrides. Does not run the kind's OnApply.
    virtual void AddEffector(IGamePlayCreature* caster, EffectorDataPtr effectorData) = 0;
    /// Raises OnRemoveEffector, whether or not the creature had it.
    virtual void RemoveEffector(EffectorPtr effector) = 0;
    /// Removes the effectors of that very definition object, and raises nothing.
    virtual void RemoveEffector(EffectorDataPtr effectorData) = 0;
    /// Those of `effectors` that `effector` would replace.
    virtual EffectorList GetOvveridedEffectors(const EffectorList& effectors, IGamePlayCreature* caster,
                                               const IGamePlayCreatureEffector& effector) = 0;

    /// A positive value heals; any other is damage, and passes immunity and resistance. The dead ignore both.
    virtual void ChangeHealth(IGamePlayCreature* caster, float value, AbilityDamageType damageType,
                              bool reactToDamage) = 0;
    /// Stops at 0, and always notifies.
    virtual void SetActionPoints(int value) = 0;
    /// What is left of a change after immunity and resistance. Unless simulated, it uses up a breaking immunity.
    virtual float CalculateHealthChange(float damage, AbilityDamageType damageType, bool simulate) = 0;

    virtual EffectorPtr GetImmunityForDamageTypeIfExist(AbilityDamageType type) const = 0;
    virtual EffectorList GetDamageReactiveEffectors() const = 0;
    /// The product of all resistances. As on the server, their damage types play no part.
    virtual float GetResistanceForDamageType() const = 0;
    /// The product of all attack modifiers.
    virtual float GetAttackModifier() const = 0;
    /// Its confusions and the taunts it suffers.
    virtual EffectorList GetTargetDisruptionEffectors() const = 0;
};

} // namespace Brackenvow
