/*
 * Gives each kind of lasting effect its behaviour. Get finds the one shared object for a kind, and
 * the numbers come in with each call as the effect's data record, so the objects have no fields
 * and serve every creature at once. Two base classes supply empty hooks and the rule for what a
 * newer effect replaces, and a concrete kind overrides just the hooks it needs. Kinds that also
 * answer questions, such as a damage factor or a taunt, inherit a group interface as well, which
 * As finds by a dynamic cast.
 */
#include "shared-data/rules/GamePlayEffectorHelper.h"

#include "shared-data/rules/KindRegistry.h"

namespace Brackenvow
{

namespace
{

using Data = AbilityEffectorDataDto;

// Hands back the member itself, still wrapped, so that it serves both optional numbers and the
// nested effect's pointer. The check runs when the effect acts, so a record that lacks a member
// fails at its first use and not before.
template <class Optional>
const Optional& Require(const Data& data, const Optional& member, std::string_view name)
{
    if (!member)
        throw std::invalid_argument("The " + EnumName(data.Type) + " \"" + data.Id + "\" has no " + std::string(name) +
                                    ".");
    return member;
}

AbilityDamageType DamageTypeOf(const Data& data)
{
    return *Require(data, data.DamageType, "DamageType");
}

/// A kind of which a creature keeps only the newest. Its hooks do nothing.
class OnePerCreature : public IGamePlayEffector
{
public:
    void OnApply(const Data&, IGamePlayCreature&, IGamePlayCreature*) const override {}
    void Tick(const Data&, IGamePlayCreature&, IGamePlayCreature*) const override {}
    void PreTick(const Data&, IGamePlayCreature&, IGamePlayCreature*) const override {}
    void AfterTick(const Data&, IGamePlayCreature&, IGamePlayCreature*) const override {}

    // The kinds must be compared because the existing effect can be of any kind. Swapping the two
    // records gives the same answer.
    bool CheckIfOverride(const Data& data, const Data& existing, IGamePlayCreature&, IGamePlayCreature*) const override
    {
        return data.Type == existing.Type;
    }
};

/// A kind of which a creature keeps the newest of each damage type.
class OnePerDamageType : public OnePerCreature
{
public:
    bool CheckIfOverride(const Data& data, const Data& existing, IGamePlayCreature&, IGamePlayCreature*) const override
    {
        // Compares the optional members as they are, without DamageTypeOf, so a missing damage
        // type does not throw here: two records without one match each other.
        return data.Type == existing.Type && data.DamageType == existing.DamageType;
    }
};

class GamePlayApplyDamageWhenAttackedEffector final : public OnePerDamageType, public IGamePlayReactiveToDamageEffector
{
public:
    float OnReceiveDamage(const Data& data, IGamePlayCreature* attacker, IGamePlayCreature& attacked,
                          float attackerDamage, AbilityDamageType) const override
    {
        if (attacker)
        {
            // The attacker's own modifier, not the bearer's: the harder it hits, the more it hurts itself.
            const float change = *Require(data, data.HealthChange, "HealthChange") * attacker->GetAttackModifier();
            // A HealthChange of -10 and an attack modifier of 1.5 cost the attacker 15 health. The
            // reaction is switched off because two creatures that both bear this effect would
            // otherwise go on hurting each other in turn.
            attacker->ChangeHealth(&attacked, change, DamageTypeOf(data), /*reactToDamage=*/false);
        }
        // The hit itself is passed on at full strength; this kind answers it but does not soften
        // it.
        return attackerDamage;
    }
};

class GamePlayApplyEffectorWhenAttackedData final : public OnePerDamageType, public IGamePlayReactiveToDamageEffector
{
public:
    float OnReceiveDamage(const Data& data, IGamePlayCreature* attacker, IGamePlayCreature& attacked,
                          float attackerDamage, AbilityDamageType) const override
    {
        // The attacked creature counts as the caster of the nested effect. AddEffector does not
        // run OnApply, so a nested stun takes no action points here, only in its PreTick.
        if (attacker)
            attacker->AddEffector(&attacked, Require(data, data.EffectorData, "EffectorData"));
        return attackerDamage;
    }
};

/// A kind that multiplies damage, dealt or taken.
template <class Group>
class Multiplier final : public OnePerDamageType, public Group
{
public:
    // One body serves both groups. The Group base is what keeps them apart: As finds an attack
    // modifier only as an attack modifier, and a resistance only as a resistance.
    AbilityDamageType GetDamageType(const Data& data) const override { return DamageTypeOf(data); }
    float GetPercentage(const Data& data) const override { return *Require(data, data.Percentage, "Percentage"); }
};

using GamePlayGamePlayAttackModifierEffector = Multiplier<IGamePlayAttackModifierEffector>;
using GamePlayGamePlayResistanceEffector = Multiplier<IGamePlayResistanceEffector>;

class GamePlayConfusionEffector final : public OnePerCreature, public IGamePlayTargetSelectionDisruptEffector
{
public:
    // Makes target selection add this effect's chance to the confusion roll instead of looking for
    // a taunter.
    bool IsTaunted() const override { return false; }

    float ChanceToAttackDifferentTarget(const Data& data) const override
    {
        return *Require(data, data.ChanceToAttackDifferentTarget, "ChanceToAttackDifferentTarget");
    }
};

class GamePlayHealthChangeEffector final : public OnePerDamageType
{
public:
    void Tick(const Data& data, IGamePlayCreature& bearer, IGamePlayCreature* caster) const override
    {
        // A missing HealthChange counts as 0, and the tick then does nothing, not even ask for the
        // damage type.
        const float change = data.HealthChange.value_or(0);
        // Healing is applied as it stands, while damage is scaled by the caster's modifier at the
        // time of the tick, or by 1 without a caster. With a modifier of 1.5, a change of 8 heals
        // 8 and a change of -8 takes 12. Both allow reactions.
        if (change > 0)
            bearer.ChangeHealth(caster, change, DamageTypeOf(data), true);
        else if (change < 0)
            bearer.ChangeHealth(caster, change * (caster ? caster->GetAttackModifier() : 1), DamageTypeOf(data), true);
    }
};

class GamePlayImmunityEffector final : public OnePerDamageType,
                                       public IGamePlayImunnityEffector,
                                       public IGamePlayReactiveToDamageEffector
{
public:
    AbilityDamageType GetDamageType(const Data& data) const override { return DamageTypeOf(data); }
    bool BreakOnDamage(const Data& data) const override { return *Require(data, data.BreakOnDamage, "BreakOnDamage"); }

    float OnReceiveDamage(const Data&, IGamePlayCreature*, IGamePlayCreature&, float attackerDamage,
                          AbilityDamageType) const override
    {
        // Blocks nothing here. Immunity is taken into account in the creature's
        // CalculateHealthChange, which also uses up one that breaks.
        return attackerDamage;
    }
};

class GamePlayStunEffector final : public OnePerCreature
{
public:
    void OnApply(const Data&, IGamePlayCreature& bearer, IGamePlayCreature*) const override
    {
        bearer.SetActionPoints(0);
    }
    void PreTick(const Data&, IGamePlayCreature& bearer, IGamePlayCreature*) const override
    {
        // OnApply alone would not do: AddEffector skips it, and points granted after the stun was
        // placed would stay usable.
        bearer.SetActionPoints(0);
    }
};

class GamePlayTauntedEffector final : public OnePerCreature, public IGamePlayTargetSelectionDisruptEffector
{
public:
    bool IsTaunted() const override { return true; }
    // The bearer is the one who was taunted, and the effect's caster is the one it is drawn to, so
    // no chance is involved.
    float ChanceToAttackDifferentTarget(const Data&) const override { return 0; }
};

/// Only marks the taunter.
using GamePlayTauntEffector = OnePerCreature;

} // namespace

const IGamePlayEffector& GamePlayEffectorHelper::Get(CreatureAbilityEffectorDataType type)
{
    using enum CreatureAbilityEffectorDataType;
    // Built once, on the first call, and constant from then on, which is why threads can share it
    // without a lock. A new kind needs an entry here, or the lookup throws.
    static const KindRegistry<CreatureAbilityEffectorDataType, IGamePlayEffector> Applicators{
        {ApplyDamageWhenAttacked, std::make_shared<GamePlayApplyDamageWhenAttackedEffector>()},
        {ApplyEffectorWhenAttacked, std::make_shared<GamePlayApplyEffectorWhenAttackedData>()},
        {AttackModifierEffector, std::make_shared<GamePlayGamePlayAttackModifierEffector>()},
        {ConfusionEffector, std::make_shared<GamePlayConfusionEffector>()},
        {HealthEffector, std::make_shared<GamePlayHealthChangeEffector>()},
        {ImmunityEffector, std::make_shared<GamePlayImmunityEffector>()},
        {ResistanceEffector, std::make_shared<GamePlayGamePlayResistanceEffector>()},
        {StunEffector, std::make_shared<GamePlayStunEffector>()},
        {TauntedEffector, std::make_shared<GamePlayTauntedEffector>()},
        {TauntEffector, std::make_shared<GamePlayTauntEffector>()},
    };
    return LookUpKind(Applicators, type, "effector");
}

} // namespace Brackenvow
