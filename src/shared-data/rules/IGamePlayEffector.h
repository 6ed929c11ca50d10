#pragma once

#include "shared-data/rules/IGamePlayCreature.h"

namespace Brackenvow
{

/// What one kind of lasting effect does. Holds no state: `data` is the effect's definition, `creatureRef` its bearer,
/// and `castedByRef` whoever placed it, or null. A kind throws std::invalid_argument when it reads a member that the
/// definition lacks.
class IGamePlayEffector
{
public:
    using Data = AbilityEffectorDataDto;

    virtual ~IGamePlayEffector() = default;

    /// A phase is about to place the effect. Not called for one that a state record or a reaction brings.
    virtual void OnApply(const Data& data, IGamePlayCreature& creatureRef, IGamePlayCreature* castedByRef) const = 0;
    virtual void Tick(const Data& data, IGamePlayCreature& creatureRef, IGamePlayCreature* castedByRef) const = 0;
    virtual void PreTick(const Data& data, IGamePlayCreature& creatureRef, IGamePlayCreature* castedByRef) const = 0;
    virtual void AfterTick(const Data& data, IGamePlayCreature& creatureRef, IGamePlayCreature* castedByRef) const = 0;
    /// Whether a new effect of `data` replaces an existing one of `effectorData`.
    virtual bool CheckIfOverride(const Data& data, const Data& effectorData, IGamePlayCreature& creatureRef,
                                 IGamePlayCreature* castedByRef) const = 0;
};

// The groups that a kind may belong to besides. GamePlayEffectorHelper::As finds them.

class IGamePlayAttackModifierEffector
{
public:
    virtual ~IGamePlayAttackModifierEffector() = default;

    virtual AbilityDamageType GetDamageType(const AbilityEffectorDataDto& data) const = 0;
    virtual float GetPercentage(const AbilityEffectorDataDto& data) const = 0;
};

class IGamePlayResistanceEffector
{
public:
    virtual ~IGamePlayResistanceEffector() = default;

    virtual AbilityDamageType GetDamageType(const AbilityEffectorDataDto& data) const = 0;
    virtual float GetPercentage(const AbilityEffectorDataDto& data) const = 0;
};

class IGamePlayImunnityEffector
{
public:
    virtual ~IGamePlayImunnityEffector() = default;

    virtual AbilityDamageType GetDamageType(const AbilityEffectorDataDto& data) const = 0;
    virtual bool BreakOnDamage(const AbilityEffectorDataDto& data) const = 0;
};

class IGamePlayReactiveToDamageEffector
{
public:
    virtual ~IGamePlayReactiveToDamageEffector() = default;

    /// Runs before the bearer's health drops. `attackerDamage` is the hit before immunity and resistance.
    virtual float OnReceiveDamage(const AbilityEffectorDataDto& data, IGamePlayCreature* attacker,
                                  IGamePlayCreature& attacked, float attackerDamage,
                                  AbilityDamageType attackeDamageType) const = 0;
};

class IGamePlayTargetSelectionDisruptEffector
{
public:
    virtual ~IGamePlayTargetSelectionDisruptEffector() = default;

    /// A taunt, whose caster must be among the bearer's targets, rather than a confusion.
    virtual bool IsTaunted() const = 0;
    /// From 0 to 100.
    virtual float ChanceToAttackDifferentTarget(const AbilityEffectorDataDto& data) const = 0;
};

} // namespace Brackenvow
