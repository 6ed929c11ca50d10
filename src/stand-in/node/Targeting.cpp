/*
 * Checks the targets that a client names for a cast against the room and turns them into
 * creatures. For each phase of each loop, a `Targeting` works out which creatures are eligible and
 * how they are chosen, and its `Check` holds the ids to those rules. A broken rule throws a
 * `Refusal`. `IdsOf` turns accepted targets back into ids.
 */
#include "stand-in/node/Targeting.h"

#include "shared-data/rules/GamePlayEffectorHelper.h"
#include "shared-data/rules/RoomLookup.h"
#include "stand-in/Refusal.h"

#include <algorithm>

namespace Brackenvow::StandIn
{

namespace
{

using enum AbilityTargetSelectorType;

bool IsOneOf(AbilityTargetSelectorType type, std::initializer_list<AbilityTargetSelectorType> types)
{
    return std::ranges::count(types, type) > 0;
}

bool IsOnSide(AbilityTargetSelectorType type, const IGamePlayCreature& caster, const IGamePlayCreature& creature)
{
    if (type == Self)
        return &creature == &caster;
    if (IsOneOf(type, {All, RandomAll}))
        return true;
    // Both halves must agree: an ally passes for an ally type, and an opponent for any other. Any
    // type not listed here therefore means the enemy side.
    return (creature.PlayerRef() == caster.PlayerRef()) == IsOneOf(type, {AllAllies, MultipleAllies, RandomAlly});
}

// The result keeps the order of `creatures`, not of `ids`, and drops unknown and repeated ids.
// From A and B, the ids B, A, A give A, B. The checks below rely on this when they compare lists
// and sizes.
TargetList Named(TargetList creatures, const std::vector<std::string>& ids)
{
    std::erase_if(creatures, [&](const IGamePlayCreature* creature) {
        return std::find(ids.begin(), ids.end(), creature->Snapshot()->Id) == ids.end();
    });
    return creatures;
}

void Require(bool condition, const char* problem)
{
    if (!condition)
        throw Refusal(ErrorType::PlayerIncorrectAction, problem);
}

} // namespace

// A negative count becomes 0 before the cast, which would otherwise turn it into a huge unsigned
// number.
Targeting::Targeting(const IGamePlayRoom& room, const AbilityPhaseDto& phase, IGamePlayCreature& caster)
    : IsOnAllies(phase.TargetSelectorType == MultipleAllies),
      Count(static_cast<std::size_t>(std::max(phase.CreaturesToSelect, 0)))
{
    const AbilityTargetSelectorType type = phase.TargetSelectorType;
    if (IsOneOf(type, {MultipleAllies, MultipleEnemies}))
        How = Choice::Picked;
    else if (IsOneOf(type, {RandomEnemy, RandomAlly, RandomAll}))
        How = Choice::Drawn;

    for (const CreaturePtr& creature : AllCreatures(room))
    {
        if (IsOnSide(type, caster, *creature))
            Side.push_back(creature.get());
    }
    // `Side` keeps the fallen and `Pool` only the living, in the same order.
    std::ranges::copy_if(Side, std::back_inserter(Pool), &IGamePlayCreature::IsAlive);

    for (const EffectorPtr& effector : caster.GetTargetDisruptionEffectors())
    {
        const auto* kind = GamePlayEffectorHelper::As<IGamePlayTargetSelectionDisruptEffector>(effector->Data()->Type);
        // A taunt counts only while its caster is in the pool. Otherwise the player would be bound
        // to a target that `Check` rejects.
        if (!kind->IsTaunted())
            Confusion += kind->ChanceToAttackDifferentTarget(*effector->Data());
        else if (std::ranges::count(Pool, effector->CastedByRef()) > 0)
            Taunters.push_back(effector->CastedByRef());
    }
}

TargetList Targeting::Check(const std::vector<std::string>& ids) const
{
    const TargetList targets = Named(Pool, ids);
    // With A and B alive and C fallen, both A, B and A, B, C pass. A, B, B fails, because the
    // repeated id makes the sizes differ, and so does an id from outside the side.
    if (How == Choice::Everyone)
    {
        // A client that is still showing the last cast may not know yet who has fallen.
        Require(targets == Pool && Named(Side, ids).size() == ids.size(), "This phase acts on its whole side.");
        return targets;
    }

    // `Named` drops bad ids silently, so each id is tested by itself.
    Require(std::ranges::all_of(ids, [&](const std::string& id) { return !Named(targets, {id}).empty(); }),
            "A target is not a living creature of the right side.");
    // Fewer may be left alive than the phase selects: a count of 3 with 2 living asks for 2.
    const std::size_t wanted = std::min(Count, Pool.size());
    if (How == Choice::Drawn)
    {
        // The game draws with replacement, so an id may come more than once.
        Require(wanted <= ids.size() && ids.size() <= Count, "That is the wrong number of targets.");
        return targets;
    }

    Require(targets.size() == ids.size(), "A target can be picked only once.");
    // With 2 wanted, a confused caster may name 1 or 2 enemies, or 1 and upwards among allies.
    if (Confusion > 0)
    {
        // A stray pick is lost if nobody can take its place; among allies, all the others take it.
        Require(wanted <= targets.size() + 1 && (IsOnAllies || targets.size() <= wanted),
                "That is the wrong number of targets.");
        return targets;
    }
    Require(targets.size() == wanted, "That is the wrong number of targets.");
    // Every taunter must be among the ids. With no taunters this always holds.
    Require(Named(Taunters, ids) == Taunters, "A taunted creature must aim at its taunter.");
    return targets;
}

CastTargets CheckTargets(const IGamePlayRoom& room, IGamePlayCreature& caster, const IGamePlayCreatureAbility& ability,
                         const PhaseTargetIds& ids)
{
    const std::vector<AbilityPhaseDto>& phases = *ability.Snapshot()->Phases;
    Require(std::ssize(ids) == ability.Snapshot()->Loops, "A cast needs targets for each of its loops.");

    CastTargets targets;
    for (const auto& loop : ids)
    {
        Require(loop.size() == phases.size(), "A loop needs targets for each of its phases.");
        targets.emplace_back();
        // Nothing is applied between the checks, so every loop is judged by the room as it stands
        // before the cast.
        for (std::size_t phase = 0; phase < phases.size(); ++phase)
            targets.back().push_back(Targeting(room, phases[phase], caster).Check(loop[phase]));
    }
    return targets;
}

std::vector<std::string> IdsOf(const TargetList& creatures)
{
    std::vector<std::string> ids;
    for (const IGamePlayCreature* creature : creatures)
        ids.push_back(creature->Snapshot()->Id);
    return ids;
}

// The ids come back in the room's order and without repeats, so they may differ from the list the
// client sent.
PhaseTargetIds IdsOf(const CastTargets& targets)
{
    PhaseTargetIds ids;
    for (const auto& loop : targets)
    {
        ids.emplace_back();
        for (const TargetList& phase : loop)
            ids.back().push_back(IdsOf(phase));
    }
    return ids;
}

} // namespace Brackenvow::StandIn
