/*
 * Chooses the creatures that a phase of an ability acts on. Each built-in selector joins a pool,
 * which says who is eligible, to an optional choice, which narrows the pool when it holds more
 * than the phase asks for. One fixed table keeps the built-ins, and a second, replaceable table
 * starts out with the same objects. Get reads the replaceable table, SelectWithBuiltIn the fixed
 * one. The number and order of the random draws are part of the result, so moving a draw changes
 * what a given generator leads to.
 */
#include "shared-data/rules/GamePlayTargetSelectorHelper.h"

#include "shared-data/rules/GamePlayEffectorHelper.h"
#include "shared-data/rules/KindRegistry.h"
#include "shared-data/rules/SubtractiveRandom.h"

#include <algorithm>

namespace Brackenvow
{

namespace
{

/// What a selector is asked.
struct Request
{
    // The members are references into the arguments of one SelectTargets call, so a request must
    // not outlive that call.
    const IGamePlayRoom& Room;
    IGamePlayCreature& Caster;
    const TargetList& Wished;
    std::size_t Count;
};

bool Contains(const TargetList& list, const IGamePlayCreature* creature)
{
    return std::ranges::find(list, creature) != list.end();
}

/// Those of `list` that are not in `taken`, each once.
TargetList Except(const TargetList& list, const TargetList& taken)
{
    // Keeps the order of the list: {A, B, C, C} without {B} gives {A, C}.
    TargetList rest;
    for (IGamePlayCreature* creature : list)
    {
        if (!Contains(taken, creature) && !Contains(rest, creature))
            rest.push_back(creature);
    }
    return rest;
}

// Takes one draw. The list must not be empty, as there would be no valid index to return.
std::size_t DrawIndex(const TargetList& list, SubtractiveRandom& random)
{
    return static_cast<std::size_t>(random.Next(static_cast<int>(list.size())));
}

/// Tops `result` up to `count` with candidates in a random order.
void FillAtRandom(TargetList& result, TargetList candidates, std::size_t count, SubtractiveRandom& random)
{
    // Counts what the result already holds: with one creature in it and a count of 3, two are
    // drawn. Running out of candidates ends it early.
    while (result.size() < count && !candidates.empty())
    {
        result.push_back(candidates[DrawIndex(candidates, random)]);
        // Removing the pick keeps it from being drawn twice. The reference points into the result,
        // so it stays valid while the candidates shift.
        std::erase(candidates, result.back());
    }
}

// Only for effectors from GetTargetDisruptionEffectors. For a kind outside that group the cast
// gives null, which is dereferenced here.
const IGamePlayTargetSelectionDisruptEffector& DisruptionOf(const EffectorPtr& effector)
{
    return *GamePlayEffectorHelper::As<IGamePlayTargetSelectionDisruptEffector>(effector->Data()->Type);
}

bool DrawConfusion(const IGamePlayCreature& caster, SubtractiveRandom& random)
{
    float chance = 0;
    for (const EffectorPtr& effector : caster.GetTargetDisruptionEffectors())
    {
        if (!DisruptionOf(effector).IsTaunted())
            chance += DisruptionOf(effector).ChanceToAttackDifferentTarget(*effector->Data());
    }
    // The chances add up: 30 and 20 make 50, which beats the draws 0 to 49, so half of them. A sum
    // of 0 beats none, and 100 beats all. The draw is made even for a caster without confusion, so
    // the generator advances alike in both cases.
    return chance > static_cast<float>(random.Next(100));
}

TargetList TauntersAmong(const TargetList& pool, const IGamePlayCreature& caster)
{
    TargetList taunters;
    for (const EffectorPtr& effector : caster.GetTargetDisruptionEffectors())
    {
        // A taunter that has died or is not in the pool has no pull, and neither has one that is
        // gone, as a null caster is in no pool.
        if (DisruptionOf(effector).IsTaunted() && Contains(pool, effector->CastedByRef()))
            taunters.push_back(effector->CastedByRef());
    }
    return taunters;
}

// Gives the first player who is not the caster's, or null if there is none. The list of players is
// a temporary, so the raw pointer relies on the room to keep the player alive.
const IGamePlayPlayer* OpponentOf(const Request& request)
{
    for (const PlayerPtr& player : request.Room.Players())
    {
        if (player.get() != request.Caster.PlayerRef())
            return player.get();
    }
    return nullptr;
}

TargetList Living(const IGamePlayPlayer* player)
{
    TargetList living;
    if (!player)
        return living;
    for (const CreaturePtr& creature : player->Creatures())
    {
        if (creature->IsAlive())
            living.push_back(creature.get());
    }
    return living;
}

// Pools: whom a selector chooses from.

TargetList TheCaster(const Request& request)
{
    // The one pool that does not ask whether its creature is alive.
    return {&request.Caster};
}

TargetList Allies(const Request& request)
{
    return Living(request.Caster.PlayerRef());
}

TargetList Enemies(const Request& request)
{
    return Living(OpponentOf(request));
}

TargetList RequiredEnemies(const Request& request)
{
    // Tells a missing opponent from a beaten one: without an opponent it throws, but an opponent
    // with no living creature just gives an empty pool.
    if (!OpponentOf(request))
        throw std::logic_error("PossibleTargets is null.");
    return Enemies(request);
}

TargetList Everyone(const Request& request)
{
    // Follows the room's order of players, so the caster's side need not come first.
    TargetList everyone;
    for (const PlayerPtr& player : request.Room.Players())
        std::ranges::copy(Living(player.get()), std::back_inserter(everyone));
    return everyone;
}

// Choices: how it chooses when the pool is larger than the count.

TargetList AtRandom(const Request& request, const TargetList& pool, SubtractiveRandom& random)
{
    TargetList result;
    FillAtRandom(result, pool, request.Count, random);
    return result;
}

TargetList AtRandomOrConfused(const Request& request, const TargetList& pool, SubtractiveRandom& random)
{
    TargetList result = AtRandom(request, pool, random);
    if (!DrawConfusion(request.Caster, random))
        return result;

    // As on the server, a pick that had not been chosen removes nobody, and the result grows by one.
    IGamePlayCreature* pick = pool[DrawIndex(pool, random)];
    std::erase(result, pick);
    // The replacement is the first one left in pool order, not a draw. Take the pool {A, B, C} and
    // the result {A}: a pick of A gives {B}, while a pick of C leaves A in place and gives {A, B}.
    if (const TargetList others = Except(Except(pool, result), {pick}); !others.empty())
        result.push_back(others.front());
    return result;
}

TargetList TauntersThenWished(const Request& request, const TargetList& pool, SubtractiveRandom& random)
{
    // Taunters go in first and are not cut down to the count; the two fills below only top up.
    TargetList result = TauntersAmong(pool, request.Caster);
    // The wished creatures are drawn at random too, so when they outnumber the free places, chance
    // decides who gets in. With a count of 3, taunter T, wished W and the pool {T, W, X, Y}, the
    // result is T, W and then X or Y.
    FillAtRandom(result, Except(request.Wished, result), request.Count, random);
    FillAtRandom(result, Except(pool, result), request.Count, random);

    const TargetList others = Except(pool, result);
    // The confusion roll stands first so that its draw is taken even when there is nobody to swap.
    if (DrawConfusion(request.Caster, random) && !result.empty() && !others.empty())
    {
        const std::size_t pick = DrawIndex(result, random);
        // Swaps in place, so the size and the other positions stay as they were. The one swapped
        // out can be a taunter.
        result[pick] = others[DrawIndex(others, random)];
    }
    return result;
}

/// One of the built-in selectors, which can also draw from a given generator.
class BuiltInSelector : public IGamePlayAbiltiyTargetSelector
{
public:
    TargetList SelectTargets(const IGamePlayRoom& room, const AbilityPhaseDto& phase, IGamePlayCreature& caster,
                             const TargetList& wishedTargets) const final
    {
        // Both overloads end in the same virtual method, so a built-in chooses by the same rules
        // whether or not the caller brings a generator.
        SubtractiveRandom random;
        return SelectTargets(room, phase, caster, wishedTargets, random);
    }

    virtual TargetList SelectTargets(const IGamePlayRoom& room, const AbilityPhaseDto& phase, IGamePlayCreature& caster,
                                     const TargetList& wishedTargets, SubtractiveRandom& random) const = 0;
};

/// A pool and a choice. Without a choice, it takes the whole pool.
template <auto Pool, TargetList (*Choose)(const Request&, const TargetList&, SubtractiveRandom&) = nullptr>
class Selector final : public BuiltInSelector
{
public:
    using BuiltInSelector::SelectTargets;

    // Declaring this overload alone would hide the inherited one without a generator; the using
    // declaration above keeps both callable.
    TargetList SelectTargets(const IGamePlayRoom& room, const AbilityPhaseDto& phase, IGamePlayCreature& caster,
                             const TargetList& wishedTargets, SubtractiveRandom& random) const override
    {
        // Without the clamp, a negative count would turn into a huge unsigned number and select
        // the whole pool.
        const Request request{room, caster, wishedTargets,
                              static_cast<std::size_t>(std::max(phase.CreaturesToSelect, 0))};
        TargetList pool = Pool(request);
        // When the count covers the pool, everyone is taken in pool order and nothing is drawn, so
        // taunts and confusion play no part: a count of 2 with two living enemies gives both. This
        // also means that a choice never sees an empty pool.
        if (Choose == nullptr || request.Count >= pool.size())
            return pool;
        return Choose(request, pool, random);
    }
};

using SelfTargetSelector = Selector<TheCaster>;
using AllEnemiesTargetSelector = Selector<Enemies>;
using AllAlliesTargetSelector = Selector<Allies>;
using AllCreaturesTargetSelector = Selector<Everyone>;
using MultiAlliesTargetSelector = Selector<Allies, AtRandomOrConfused>;
using MultiEnemiesTargetSelector = Selector<RequiredEnemies, TauntersThenWished>;
using RandomEnemiesTargetSelector = Selector<Enemies, AtRandom>;
using RandomAlliesTargetSelector = Selector<Allies, AtRandom>;
using RandomAllTargetSelector = Selector<Everyone, AtRandom>;

// Kept apart from the replaceable table so that Register cannot alter what SelectWithBuiltIn does.
const KindRegistry<AbilityTargetSelectorType, BuiltInSelector>& BuiltIns()
{
    using enum AbilityTargetSelectorType;
    static const KindRegistry<AbilityTargetSelectorType, BuiltInSelector> builtIns{
        {Self, std::make_shared<SelfTargetSelector>()},
        {AllEnemies, std::make_shared<AllEnemiesTargetSelector>()},
        {AllAllies, std::make_shared<AllAlliesTargetSelector>()},
        {All, std::make_shared<AllCreaturesTargetSelector>()},
        {MultipleAllies, std::make_shared<MultiAlliesTargetSelector>()},
        {MultipleEnemies, std::make_shared<MultiEnemiesTargetSelector>()},
        {RandomEnemy, std::make_shared<RandomEnemiesTargetSelector>()},
        {RandomAlly, std::make_shared<RandomAlliesTargetSelector>()},
        {RandomAll, std::make_shared<RandomAllTargetSelector>()},
    };
    return builtIns;
}

auto& Selectors()
{
    // Copies the pointers, not the selectors, so both tables share the built-in objects until
    // Register puts another in.
    static KindRegistry<AbilityTargetSelectorType, IGamePlayAbiltiyTargetSelector> selectors(BuiltIns().begin(),
                                                                                             BuiltIns().end());
    return selectors;
}

} // namespace

std::shared_ptr<const IGamePlayAbiltiyTargetSelector> GamePlayTargetSelectorHelper::Register(
    AbilityTargetSelectorType type, std::shared_ptr<const IGamePlayAbiltiyTargetSelector> selector)
{
    // The caller gets the old selector's pointer and can register it again later. If a replaced
    // custom selector has no other owner, dropping that pointer destroys it, and references that
    // Get gave out for it dangle.
    return std::exchange(Selectors()[type], std::move(selector));
}

const IGamePlayAbiltiyTargetSelector& GamePlayTargetSelectorHelper::Get(AbilityTargetSelectorType type)
{
    return LookUpKind(Selectors(), type, "target selector");
}

TargetList GamePlayTargetSelectorHelper::SelectWithBuiltIn(AbilityTargetSelectorType type, const IGamePlayRoom& room,
                                                           const AbilityPhaseDto& phase, IGamePlayCreature& caster,
                                                           const TargetList& wishedTargets, SubtractiveRandom& random)
{
    // The caller's generator moves on with each draw. MultipleAllies with a count of 2 and three
    // living allies calls Next three times, twice to pick and once for confusion, and a fourth
    // time if the caster is confused.
    return LookUpKind(BuiltIns(), type, "target selector").SelectTargets(room, phase, caster, wishedTargets, random);
}

} // namespace Brackenvow
