/*
 * Builds small effects, a two-player room and a driver for it, so that a test can state a fight in
 * a few lines. Arena loads a snapshot once and afterwards changes health or turn by capturing the
 * state, editing that copy and setting it again, while Cast runs a phase through the caster's
 * first ability. Creatures are looked up by id on each access, and EffectLog listens to one of
 * them.
 */
#pragma once

#include "shared-data/rules/CaptureState.h"
#include "shared-data/rules/GamePlayDefaultRoom.h"
#include "shared-data/rules/RoomLookup.h"

#include <gmock/gmock.h>

namespace Brackenvow::Testing
{

using Kind = CreatureAbilityEffectorDataType;
using Element = AbilityDamageType;

inline EffectorDataPtr Effect(AbilityEffectorDataDto data)
{
    return std::make_shared<AbilityEffectorDataDto>(std::move(data));
}

inline EffectorDataPtr Stun(int turns = 1)
{
    return Effect({.Id = "stun", .Type = Kind::StunEffector, .DurationInTurns = turns});
}

inline EffectorDataPtr Factor(Kind kind, float percentage, Element element = Element::Fire)
{
    // Nine turns outlast the few that a test here plays, so a factor does not run out midway.
    return Effect(
        {.Id = "factor", .Type = kind, .DurationInTurns = 9, .DamageType = element, .Percentage = percentage});
}

inline EffectorDataPtr OverTime(const char* id, float change, Element element = Element::Poison)
{
    return Effect(
        {.Id = id, .Type = Kind::HealthEffector, .DurationInTurns = 2, .DamageType = element, .HealthChange = change});
}

/// A roll of exactly `amount`.
inline AbilityApplicatorDataDto Fixed(AbilityApplicatorType type, int amount = 0)
{
    return {{amount, amount}, type};
}

inline std::vector<std::string> EffectsOn(const IGamePlayCreature& creature)
{
    std::vector<std::string> ids;
    for (const EffectorPtr& effector : creature.Effectors())
        ids.push_back(effector->Data()->Id);
    return ids;
}

/// Players "a" and "b" with the creatures "a1" to "b3", each of 100 health, all knowing the one ability.
inline std::shared_ptr<RoomSnapshotDto> TwoTeams(RoomPlayerCreatureAbilitySnapshotDto ability = {})
{
    // The id and the availability are overwritten whatever the caller passed; the other fields
    // reach all six creatures as given.
    ability.Id = "ability";
    ability.IsAvailableForUse = true;
    auto snapshot = std::make_shared<RoomSnapshotDto>();
    for (const std::string user : {"a", "b"})
    {
        snapshot->Players.push_back({.UserId = user});
        for (const char number : {'1', '2', '3'})
            snapshot->Players.back().Creatures.push_back(
                {.Id = user + number, .HealthMax = 100, .Abilities = {ability}});
    }
    return snapshot;
}

/// A room that is driven the way a node drives its own. It starts on the turn of "a".
class Arena
{
public:
    explicit Arena(std::shared_ptr<RoomSnapshotDto> snapshot = TwoTeams())
    {
        Room.SetState(snapshot, std::make_shared<RoomStateDto>(RoomStateDto{.ForwardPlayerId = "a"}));
    }

    // The id must name a creature of the room, since the lookup's result is dereferenced at once.
    IGamePlayCreature& operator[](const char* id) const { return *FindCreature(Room, id); }
    float Health(const char* id) const { return (*this)[id].HealthCurrent().Value(); }
    int Points(const char* id) const { return (*this)[id].ActionPoints().Value(); }

    TargetList Targets(std::initializer_list<const char*> ids) const
    {
        TargetList targets;
        for (const char* id : ids)
            targets.push_back(&(*this)[id]);
        return targets;
    }

    void SetHealth(const char* id, float health) const
    {
        // The rest of the captured state goes back unchanged, so only the health differs.
        auto state = std::make_shared<RoomPlayerCreatureStateDto>(CaptureState((*this)[id]));
        state->HealthCurrent = health;
        (*this)[id].SetState(nullptr, state);
    }

    /// One phase, cast by "a1".
    void Cast(const AbilityPhaseDto& phase, std::initializer_list<const char*> targets, int salt = 0) const
    {
        IGamePlayCreature& caster = (*this)["a1"];
        // Applicators run before effectors, so an effect that the phase places comes too late to
        // alter the phase's own damage. Both get the same salt.
        caster.Abilities()[0]->ApplyApplicators(phase, caster, Targets(targets), salt);
        caster.Abilities()[0]->ApplyEffectors(phase, caster, Targets(targets), salt);
    }

    void EndTurn()
    {
        auto state = std::make_shared<RoomStateDto>(CaptureState(Room));
        // Setting the state with the other player in front is what starts that player's turn.
        state->ForwardPlayerId = state->ForwardPlayerId == "a" ? "b" : "a";
        Room.SetState(nullptr, state);
    }

    GamePlayDefaultRoom Room;
};

/// Writes down the effects that a creature gains ("+id") and loses ("-id").
struct EffectLog
{
    explicit EffectLog(const IGamePlayCreature& creature)
        : Added(creature.OnAddEffector().Subscribe(
              [this](const auto& each) { Lines.push_back("+" + each->Data()->Id); })),
          Removed(creature.OnRemoveEffector().Subscribe(
              [this](const auto& each) { Lines.push_back("-" + each->Data()->Id); }))
    {}

    // Lines comes first because members are built in order and destroyed in reverse, so the
    // subscriptions end before the list they write to. The callbacks hold this, so a log must stay
    // where it was made.
    std::vector<std::string> Lines;
    Subscription Added;
    Subscription Removed;
};

} // namespace Brackenvow::Testing
