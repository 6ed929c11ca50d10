#include "stand-in/node/ComputerPlayer.h"

#include "shared-data/rules/CaptureState.h"
#include "shared-data/rules/GamePlayDefaultRoom.h"
#include "shared-data/rules/RoomLookup.h"
#include "stand-in/Draws.h"
#include "stand-in/node/Targeting.h"

#include <algorithm>
#include <cmath>

namespace Brackenvow::StandIn
{

namespace
{

/// By difficulty, how often the computer does not look for its best cast.
constexpr double Carelessness[] = {0.85, 0.6, 0.3, 0};

// Worth is counted in points of health.
constexpr float WorthOfLife = 30;
constexpr float WorthOfAction = 20;

/// What the effect does for its bearer in one turn.
float WorthOf(const AbilityEffectorDataDto& effect)
{
    using enum CreatureAbilityEffectorDataType;
    switch (effect.Type)
    {
    case HealthEffector:
        return effect.HealthChange.value_or(0);
    case AttackModifierEffector:
        return (effect.Percentage.value_or(1) - 1) * WorthOfAction;
    case ResistanceEffector:
        return (1 - effect.Percentage.value_or(1)) * WorthOfAction / 2;
    case StunEffector:
        return -WorthOfAction;
    case ConfusionEffector:
    case TauntedEffector:
        return -3;
    case ApplyDamageWhenAttacked:
    case ApplyEffectorWhenAttacked:
    case ImmunityEffector:
    case TauntEffector:
        return 4;
    }
    return 0;
}

float WorthOf(const IGamePlayCreature& creature)
{
    if (!creature.IsAlive())
        return 0;
    // The last points of health count for more, so it finishes off the weak and heals its own.
    const float health = creature.HealthCurrent().Value();
    float worth = WorthOfLife + 0.7f * health + 4 * std::sqrt(health);
    for (const EffectorPtr& effect : creature.Effectors())
        worth += WorthOf(*effect->Data()) * static_cast<float>(effect->TurnsRemaining());
    return worth;
}

/// Tries casts on a copy of a room.
class Rehearsal
{
public:
    explicit Rehearsal(const IGamePlayRoom& room) : _sideId(room.State()->ForwardPlayerId)
    {
        // Without a forward player, taking the record over runs no ticks.
        RoomStateDto state = CaptureState(room);
        state.ForwardPlayerId = {};
        _start = std::make_shared<RoomStateDto>(std::move(state));
        _copy.SetState(room.Snapshot(), _start);
        _advantageAtStart = Advantage();
    }

    /// How much better off the side is after the cast than after letting the action go unused.
    float Gain(const GameApplyCreatureAbilityDto& cast)
    {
        _copy.SetState(nullptr, _start);
        const CreaturePtr caster = FindCreature(_copy, cast.CasterCreatureId);
        const AbilityPtr ability = FindAbility(*caster, cast.AbilityId);
        _copy.UseCreatureAbility(*caster, CheckTargets(_copy, *caster, *ability, *cast.PhaseTargets), *ability,
                                 /*salt=*/0);
        return Advantage() - _advantageAtStart + WorthOfAction;
    }

private:
    float Advantage() const
    {
        float advantage = 0;
        for (const CreaturePtr& creature : AllCreatures(_copy))
        {
            if (creature->PlayerRef()->Snapshot()->UserId != _sideId)
                advantage -= WorthOf(*creature);
            else if (creature->IsAlive())
                advantage += WorthOf(*creature) + WorthOfAction * static_cast<float>(creature->ActionPoints().Value());
        }
        return advantage;
    }

    const NullableString _sideId;
    std::shared_ptr<const RoomStateDto> _start;
    GamePlayDefaultRoom _copy;
    float _advantageAtStart = 0;
};

/// Every list of targets that a player could pick for the phase, or one that chance might give.
std::vector<TargetList> ChoicesFor(const Targeting& targeting, SubtractiveRandom& random)
{
    const TargetList& pool = targeting.Pool;
    if (targeting.How == Targeting::Choice::Everyone)
        return {pool};
    if (targeting.How == Targeting::Choice::Drawn)
        return {DrawSome(pool, targeting.Count, random)};

    std::vector<TargetList> picks;
    for (unsigned members = 0; members < 1u << pool.size(); ++members)
    {
        TargetList pick;
        for (std::size_t i = 0; i < pool.size(); ++i)
        {
            if (members >> i & 1)
                pick.push_back(pool[i]);
        }
        const auto isPicked = [&](const IGamePlayCreature* taunter) { return std::ranges::count(pick, taunter) > 0; };
        if (pick.size() == std::min(targeting.Count, pool.size()) && std::ranges::all_of(targeting.Taunters, isPicked))
            picks.push_back(std::move(pick));
    }
    return picks;
}

/// Confusion as the game's own selectors apply it: the summed chance is a percentage, compared with a roll below 100.
void Stray(TargetList& pick, const Targeting& targeting, SubtractiveRandom& random)
{
    if (pick.empty() || !(targeting.Confusion > static_cast<float>(random.Next(100))))
        return;
    TargetList others = targeting.Pool;
    std::erase_if(others, [&](const IGamePlayCreature* each) { return std::ranges::count(pick, each) > 0; });
    if (!targeting.IsOnAllies && others.size() > 1)
        others.resize(1);
    pick.erase(pick.begin() + random.Next(static_cast<int>(pick.size())));
    pick.insert(pick.end(), others.begin(), others.end());
}

/// A cast in mind: who, what, and at whom in its first phase, which is the one that a player aims.
struct Plan
{
    CreaturePtr Caster;
    AbilityPtr Ability;
    TargetList Aim;
    float Gain = 0;
};

GameApplyCreatureAbilityDto ToRequest(const IGamePlayRoom& room, const Plan& plan, SubtractiveRandom& random)
{
    const auto ability = plan.Ability->Snapshot();
    CastTargets targets(static_cast<std::size_t>(ability->Loops));
    for (auto& loop : targets)
    {
        for (const AbilityPhaseDto& phase : *ability->Phases)
        {
            const Targeting targeting(room, phase, *plan.Caster);
            const bool isAimed = loop.empty() && targeting.How == Targeting::Choice::Picked;
            loop.push_back(isAimed ? plan.Aim : DrawOne(ChoicesFor(targeting, random), random));
        }
    }
    return {room.State()->RandomSalt, plan.Caster->Snapshot()->Id, IdsOf(targets), ability->Id};
}

Targeting FirstPhaseOf(const IGamePlayRoom& room, const Plan& plan)
{
    return {room, plan.Ability->Snapshot()->Phases->front(), *plan.Caster};
}

std::vector<Plan> UsefulPlans(const IGamePlayRoom& room, SubtractiveRandom& random)
{
    Rehearsal rehearsal(room);
    std::vector<Plan> plans;
    for (const CreaturePtr& caster : room.ForwardPlayerRef()->Creatures())
    {
        for (const AbilityPtr& ability : caster->Abilities())
        {
            if (!caster->IsAvailable() || !ability->IsAvailable())
                continue;
            Plan plan{caster, ability};
            for (TargetList& aim : ChoicesFor(FirstPhaseOf(room, plan), random))
            {
                plan.Aim = std::move(aim);
                plan.Gain = rehearsal.Gain(ToRequest(room, plan, random));
                if (plan.Gain > 1)
                    plans.push_back(plan);
            }
        }
    }
    return plans;
}

} // namespace

std::optional<GameApplyCreatureAbilityDto> ChooseCast(const IGamePlayRoom& room, BotDifficulty difficulty,
                                                      SubtractiveRandom& random)
{
    const std::vector<Plan> plans = UsefulPlans(room, random);
    if (plans.empty())
        return std::nullopt;

    const bool isCareless = random.NextDouble() < Carelessness[static_cast<std::size_t>(difficulty)];
    Plan plan = isCareless ? DrawOne(plans, random) : std::ranges::max(plans, {}, &Plan::Gain);
    Stray(plan.Aim, FirstPhaseOf(room, plan), random);
    return ToRequest(room, plan, random);
}

} // namespace Brackenvow::StandIn
