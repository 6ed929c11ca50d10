/*
 * Carries out the immediate effects of a cast: Get finds the applicator for a type, and its Apply
 * changes the health, effects or action points of the targets. The applicators have no data
 * members, so one shared instance of each serves all casts, and whatever varies comes in through
 * the arguments of Apply. Amounts are rolled from a range and the salt that the caller passes.
 */
#include "shared-data/rules/GamePlayApplicatorHelper.h"

#include "base/Saturate.h"
#include "shared-data/rules/GamePlayRandomHelper.h"
#include "shared-data/rules/KindRegistry.h"

#include <algorithm>

namespace Brackenvow
{

namespace
{

using Data = AbilityApplicatorDataDto;

// Takes only the range, so that an applicator's own data and an entry of its DamageTable can be
// rolled in the same way.
float Roll(const CreatureAbilityApplicatorDataMinMaxDto& range, int salt)
{
    return static_cast<float>(GamePlayRandomHelper::GetValue(range.Min, range.Max, salt));
}

// Hits the targets in list order with a negative health change. A derived class replaces only
// CalculateDamage and so keeps the order, the damage type and the sign.
class GamePlayDamageApplicator : public IGamePlayAbilityApplicator
{
public:
    void Apply(const Data& data, const AbilityPhaseDto&, IGamePlayCreature& caster, const TargetList& targets,
               int salt) const override
    {
        // Worked out for each target anew: the reaction of one may change the caster before the next is hit.
        for (IGamePlayCreature* target : targets)
            target->ChangeHealth(&caster, -CalculateDamage(data, caster, salt), data.DamageType, true);
    }

protected:
    virtual float CalculateDamage(const Data& data, const IGamePlayCreature& caster, int salt) const
    {
        // A roll of 10 with an attack modifier of 1.5 gives 15, which Apply passes on as -15. The
        // result must stay unnegated here, or the hit would heal.
        return caster.GetAttackModifier() * Roll(data, salt);
    }
};

// Rolls from the table entry that matches the caster's remaining health, instead of from the
// applicator's own range.
class GamePlayCasterHealthBasedDamageApplicator final : public GamePlayDamageApplicator
{
    float CalculateDamage(const Data& data, const IGamePlayCreature& caster, int salt) const override
    {
        const auto& table = data.DamageTable;
        // Has to come before the lookup, which falls back on table.back(); calling that on an
        // empty table is undefined.
        if (table.empty())
            throw std::invalid_argument("Damage that depends on the caster's health needs a DamageTable.");

        const float percent = caster.HealthCurrent().Value() / caster.Snapshot()->HealthMax * 100.0f;
        // The first entry whose bound is not below the percentage wins, so the table has to be
        // sorted by ascending bound. With bounds 25, 50 and 100, a caster at 30 of 120 health has
        // 25 percent and gets the first entry, and one at 60 of 120 gets the second. A percentage
        // above the last bound uses the last entry.
        const auto entry = std::ranges::find_if(table, [&](const auto& each) { return each.first >= percent; });
        return caster.GetAttackModifier() * Roll(entry != table.end() ? entry->second : table.back().second, salt);
    }
};

// Unlike damage, healing leaves out the caster's attack modifier, so the roll is the whole amount.
class GamePlayHealApplicator : public IGamePlayAbilityApplicator
{
public:
    void Apply(const Data& data, const AbilityPhaseDto&, IGamePlayCreature& caster, const TargetList& targets,
               int salt) const override
    {
        for (IGamePlayCreature* target : targets)
            target->ChangeHealth(&caster, CalculateHealing(data, salt), AbilityDamageType::Heal, true);
    }

private:
    static float CalculateHealing(const Data& data, int salt) { return Roll(data, salt); }
};

/// Turns an applicator on the caster, whatever the phase's targets are.
template <class Applicator>
class OnCaster final : public Applicator
{
public:
    void Apply(const Data& data, const AbilityPhaseDto& phase, IGamePlayCreature& caster, const TargetList&,
               int salt) const override
    {
        // The caster is affected exactly once, even if the phase has several targets or none. The
        // qualified name matters: a plain call to Apply would come back to this override and never
        // end.
        Applicator::Apply(data, phase, caster, {&caster}, salt);
    }
};

using GamePlaySelfHealApplicator = OnCaster<GamePlayHealApplicator>;
using GamePlaySelfDamageApplicator = OnCaster<GamePlayDamageApplicator>;

// Removes at most one effect from each target, the first curable one in list order: a target with
// two stuns keeps the second.
class GamePlayCureApplicator final : public IGamePlayAbilityApplicator
{
public:
    void Apply(const Data&, const AbilityPhaseDto&, IGamePlayCreature&, const TargetList& targets, int) const override
    {
        for (IGamePlayCreature* target : targets)
        {
            // One named list serves both the search and the comparison with end(), because
            // iterators of two different lists must not be compared.
            const EffectorList effectors = target->Effectors();
            if (const auto ailment = std::ranges::find_if(effectors, IsCurable); ailment != effectors.end())
                target->RemoveEffector(*ailment);
        }
    }

private:
    static bool IsCurable(const EffectorPtr& effector)
    {
        using enum CreatureAbilityEffectorDataType;
        const AbilityEffectorDataDto& data = *effector->Data();
        // A health effect is curable only if it drains: -5 qualifies, while 5 does not. An absent
        // change counts as 0 and is left alone.
        return data.Type == StunEffector || (data.Type == HealthEffector && data.HealthChange.value_or(0) < 0);
    }
};

// Gives each target one action point; the applicator's data and the salt play no part.
class GamePlayActionPointsApplicator final : public IGamePlayAbilityApplicator
{
public:
    void Apply(const Data&, const AbilityPhaseDto&, IGamePlayCreature&, const TargetList& targets, int) const override
    {
        for (IGamePlayCreature* target : targets)
            target->SetActionPoints(SaturatingAdd(target->ActionPoints().Value(), 1));
    }
};

} // namespace

const IGamePlayAbilityApplicator& GamePlayApplicatorHelper::Get(AbilityApplicatorType type)
{
    using enum AbilityApplicatorType;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // usable after the call. Each applicator type has one row; a type added to the enumeration
    // needs its own row here.
    static const KindRegistry<AbilityApplicatorType, IGamePlayAbilityApplicator> Applicators{
        {Damage, std::make_shared<GamePlayDamageApplicator>()},
        {Heal, std::make_shared<GamePlayHealApplicator>()},
        {CasterHealthBasedDamage, std::make_shared<GamePlayCasterHealthBasedDamageApplicator>()},
        {SelfHeal, std::make_shared<GamePlaySelfHealApplicator>()},
        {Cure, std::make_shared<GamePlayCureApplicator>()},
        {AddActionPoint, std::make_shared<GamePlayActionPointsApplicator>()},
        {SelfDamage, std::make_shared<GamePlaySelfDamageApplicator>()},
    };
    return LookUpKind(Applicators, type, "applicator");
}

} // namespace Brackenvow
