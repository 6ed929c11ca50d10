/*
 * Turns a creature's records into live health, action points, abilities and effects, then changes
 * them as hits and turns arrive. SetState copies the records in and brings the effect list into
 * line with them, unless that was deferred until the other creatures exist. Damage, resistance and
 * attack queries work from the current effect list, picking effects by the group that their kind
 * belongs to. The tick methods run abilities before effects, and AfterTurnTick then drops what has
 * expired.
 */
#include "shared-data/rules/GamePlayDefaultCreature.h"

#include "shared-data/rules/GamePlayDefaultCreatureAbility.h"
#include "shared-data/rules/GamePlayDefaultCreatureEffector.h"
#include "shared-data/rules/GamePlayEffectorHelper.h"
#include "shared-data/rules/RecordSync.h"
#include "shared-data/rules/RoomLookup.h"

#include <cmath>

namespace Brackenvow
{

namespace
{

// Null when the effect's kind is not in the group, so the result serves both as a test and as the
// way to the behaviour.
template <class Group>
const Group* As(const EffectorPtr& effector)
{
    return GamePlayEffectorHelper::As<Group>(effector->Data()->Type);
}

// The list comes in by value, so filtering it leaves the creature's own list whole.
template <class Group>
EffectorList OfGroup(EffectorList effectors)
{
    std::erase_if(effectors, [](const EffectorPtr& effector) { return !As<Group>(effector); });
    return effectors;
}

// Effects stack by multiplying: 0.5 and 0.8 give 0.4, and a creature without such effects gets 1.
template <class Group>
float ProductOf(const EffectorList& effectors)
{
    float product = 1;
    for (const EffectorPtr& effector : OfGroup<Group>(effectors))
        product *= As<Group>(effector)->GetPercentage(*effector->Data());
    return product;
}

/// Not once another creature has cast the same effect anew: a taunt would go on naming the old taunter.
bool Describes(const RoomPlayerCreatureEffectorStateDto& record, const IGamePlayCreatureEffector& effector)
{
    // When the effect has no caster, or the record names none, the Id alone decides.
    const IGamePlayCreature* caster = effector.CastedByRef();
    return record.Id == effector.Data()->Id &&
           (!caster || record.CastedByRefId.empty() || record.CastedByRefId == caster->Snapshot()->Id);
}

} // namespace

GamePlayDefaultCreature::GamePlayDefaultCreature(IGamePlayPlayer& player, SnapshotPtr snapshot, StatePtr state,
                                                 ListedEffectors effectors)
    : _player(&player), _areEffectorsDeferred(effectors == ListedEffectors::Defer)
{
    // Checked first, because the record made below reads the snapshot.
    if (!snapshot)
        throw std::invalid_argument("A creature needs a snapshot.");
    if (!state)
        state = std::make_shared<RoomPlayerCreatureStateDto>(
            RoomPlayerCreatureStateDto{.Id = snapshot->Id, .HealthCurrent = snapshot->HealthMax});
    // SetState reads _areEffectorsDeferred, which the initialiser list has already set.
    SetState(std::move(snapshot), std::move(state));
}

void GamePlayDefaultCreature::SetState(SnapshotPtr snapshot, StatePtr state)
{
    if (snapshot)
    {
        // Copied, not moved: the pairing of abilities below still needs the argument.
        _snapshot = snapshot;
        // A snapshot without attributes gives an empty map, so NftMetadataAttributes() does not
        // return null.
        _parts = snapshot->NftMetadataAttributes ? snapshot->NftMetadataAttributes : std::make_shared<PartMap>();
    }
    if (state)
    {
        _state = state;
        _healthCurrent.SetValue(state->HealthCurrent);
        _actionPoints.SetValue(state->ActionPoints);
    }

    const auto abilities =
        PairRecords(snapshot, &RoomPlayerCreatureSnapshotDto::Abilities, state, &RoomPlayerCreatureStateDto::Abilities);
    UpdateOrCreate(_abilities, abilities, [this](const auto& records) {
        return std::make_shared<GamePlayDefaultCreatureAbility>(*this, records.Snapshot, records.State);
    });

    // While placing is deferred, further calls only store the record. PlaceDeferredEffectors then
    // works from the latest one.
    if (state && !_areEffectorsDeferred)
        SyncEffectors();
}

void GamePlayDefaultCreature::PlaceDeferredEffectors()
{
    // The flag is cleared before syncing, so a second call does nothing and later SetState calls
    // sync at once.
    if (std::exchange(_areEffectorsDeferred, false))
        SyncEffectors();
}

// Works in two passes, and their order matters. An effect recast by another creature has the same
// Id as its record, so it must be gone before the second pass searches by Id alone, or it would be
// updated with its old caster.
void GamePlayDefaultCreature::SyncEffectors()
{
    // Keeps the records alive for both loops, even if a listener to an effect event replaces
    // _state.
    const StatePtr state = _state;
    const auto& records = state->Effectors;
    // Effectors() returns a copy, so removing from _effectors does not disturb this loop.
    for (const EffectorPtr& effector : Effectors())
    {
        if (std::ranges::none_of(records, [&](const auto& record) { return Describes(record, *effector); }))
            RemoveEffector(effector);
    }

    for (const RoomPlayerCreatureEffectorStateDto& record : records)
    {
        const auto held = std::ranges::find(_effectors, record.Id, [](const auto& each) { return each->Data()->Id; });
        if (held != _effectors.end())
        {
            (*held)->SetState({state, &record});
        }
        else if (const EffectorPtr effector = CreateListedEffector(record))
        {
            // Points at one record but shares ownership of the whole state. It comes before
            // Append, so that listeners see the recorded turns and not the full duration.
            effector->SetState({state, &record});
            // Bypasses AddEffector and its override check: here the record decides which effects
            // exist side by side.
            Append(effector);
        }
    }
}

// Looks up the definition, the bearer and the caster among the room's creatures and this one.
// Returns null when no definition is found, and SyncEffectors then skips the record.
EffectorPtr GamePlayDefaultCreature::CreateListedEffector(const RoomPlayerCreatureEffectorStateDto& record)
{
    TargetList creatures;
    if (const IGamePlayRoom* room = Room())
        std::ranges::transform(AllCreatures(*room), std::back_inserter(creatures), &CreaturePtr::get);
    // Added last, so find meets a room creature with the same Id before this one. Without a room,
    // this creature is the only candidate.
    creatures.push_back(this);
    const auto find = [&](const NullableString& id) {
        const auto found = std::ranges::find(creatures, id, [](const auto* each) { return each->Snapshot()->Id; });
        return found == creatures.end() ? nullptr : *found;
    };

    EffectorDataPtr data = FindEffectorData(creatures, record.Id);
    if (!data)
        return nullptr;

    // A copy of a room's creature bears its own effects: they must not tick on the original a second time.
    IGamePlayCreature* bearer = record.CreatureRefId == _snapshot->Id ? this : find(record.CreatureRefId);
    // An unknown bearer falls back to this creature, while an unknown caster stays null.
    return std::make_shared<GamePlayDefaultCreatureEffector>(bearer ? *bearer : *this, find(record.CastedByRefId),
                                                             std::move(data));
}

bool GamePlayDefaultCreature::IsAlive() const
{
    // A record may hold fractions: 0.6 health counts as dead, 1.2 as alive.
    return std::floor(_healthCurrent.Value()) > 0;
}

bool GamePlayDefaultCreature::IsAvailable() const
{
    return IsAlive() && _actionPoints.Value() > 0 &&
           std::ranges::any_of(_abilities, &IGamePlayCreatureAbility::IsAvailable);
}

void GamePlayDefaultCreature::AddEffector(IGamePlayCreature* caster, EffectorDataPtr effectorData)
{
    const auto effector = std::make_shared<GamePlayDefaultCreatureEffector>(*this, caster, std::move(effectorData));
    // The overridden effects are gathered into a list of their own, so removing them is possible
    // here. Their events come before the new effect is listed.
    for (const EffectorPtr& overridden : GetOvveridedEffectors(_effectors, caster, *effector))
        RemoveEffector(overridden);
    Append(effector);
}

void GamePlayDefaultCreature::Append(const EffectorPtr& effector)
{
    _effectors.push_back(effector);
    _onAddEffector.RaiseUnguarded(effector);
}

// Taking the pointer by value keeps the effect alive for the event after the list has let go of
// it. The event is raised even if the list did not hold it.
void GamePlayDefaultCreature::RemoveEffector(EffectorPtr effector)
{
    std::erase(_effectors, effector);
    _onRemoveEffector.RaiseUnguarded(effector);
}

void GamePlayDefaultCreature::RemoveEffector(EffectorDataPtr effectorData)
{
    // Compares pointers, not Ids, and drops every match without raising OnRemoveEffector.
    std::erase_if(_effectors, [&](const EffectorPtr& effector) { return effector->Data() == effectorData; });
}

EffectorList GamePlayDefaultCreature::GetOvveridedEffectors(const EffectorList& effectors, IGamePlayCreature* caster,
                                                            const IGamePlayCreatureEffector& effector)
{
    EffectorList overridden;
    std::ranges::copy_if(effectors, std::back_inserter(overridden), [&](const EffectorPtr& existing) {
        return GamePlayEffectorHelper::CheckIfOverride(*effector.Data(), *existing->Data(), *this, caster);
    });
    return overridden;
}

// Positive values heal and negative ones harm. With 10 health and a resistance of 0.5, a value of
// -5 becomes -2.5, and the remaining 7.5 is stored as 7. A dead creature ignores both, so healing
// does not revive it.
void GamePlayDefaultCreature::ChangeHealth(IGamePlayCreature* caster, float value, AbilityDamageType damageType,
                                           bool reactToDamage)
{
    if (!IsAlive())
        return;

    // Settled before the reactions run, so effects that they add or remove do not alter this hit.
    // Immunity gives 0, and then nothing reacts.
    const float change = CalculateHealthChange(value, damageType, /*simulate=*/false);
    if (change < 0 && reactToDamage)
    {
        for (const EffectorPtr& effector : GetDamageReactiveEffectors())
        {
            const auto* reaction = As<IGamePlayReactiveToDamageEffector>(effector);
            // Reactions receive the raw value, before resistance: -5 in the example above, not
            // -2.5.
            reaction->OnReceiveDamage(*effector->Data(), caster, *this, value, damageType);
        }
    }

    // Read only now, because a reaction may have changed it.
    const float health = std::min(_healthCurrent.Value() + change, _snapshot->HealthMax);
    _healthCurrent.SetValue(health <= 0 ? 0 : std::floor(health));
    // Tests the stored value: 3 health less 2.5 leaves 0.5, which is stored as 0 and takes the
    // action points too.
    if (!(_healthCurrent.Value() > 0))
        SetActionPoints(0);
}

void GamePlayDefaultCreature::SetActionPoints(int value)
{
    _actionPoints.ForceValue(std::max(value, 0));
}

float GamePlayDefaultCreature::CalculateHealthChange(float damage, AbilityDamageType damageType, bool simulate)
{
    // Healing skips immunity and resistance.
    return damage > 0 ? damage : CalculateReceiveDamage(damage, damageType, simulate);
}

float GamePlayDefaultCreature::CalculateReceiveDamage(float damage, AbilityDamageType type, bool simulate)
{
    const EffectorPtr immunity = GetImmunityForDamageTypeIfExist(type);
    if (!immunity)
        return damage * GetResistanceForDamageType();
    // A simulated hit leaves the immunity in place, so a forecast does not use it up. A missing
    // BreakOnDamage counts as false.
    if (immunity->Data()->BreakOnDamage.value_or(false) && !simulate)
        RemoveEffector(immunity);
    return 0;
}

EffectorPtr GamePlayDefaultCreature::GetImmunityForDamageTypeIfExist(AbilityDamageType type) const
{
    // The first match wins. Of two immunities to one type, the one added earlier breaks first and
    // the other still stops the next hit.
    for (const EffectorPtr& effector : _effectors)
    {
        const auto* immunity = As<IGamePlayImunnityEffector>(effector);
        if (immunity && immunity->GetDamageType(*effector->Data()) == type)
            return effector;
    }
    return nullptr;
}

EffectorList GamePlayDefaultCreature::GetDamageReactiveEffectors() const
{
    return OfGroup<IGamePlayReactiveToDamageEffector>(_effectors);
}

// Takes no damage type: every resistance effect counts against every hit that is not stopped by
// immunity.
float GamePlayDefaultCreature::GetResistanceForDamageType() const
{
    return ProductOf<IGamePlayResistanceEffector>(_effectors);
}

float GamePlayDefaultCreature::GetAttackModifier() const
{
    return ProductOf<IGamePlayAttackModifierEffector>(_effectors);
}

EffectorList GamePlayDefaultCreature::GetTargetDisruptionEffectors() const
{
    return OfGroup<IGamePlayTargetSelectionDisruptEffector>(_effectors);
}

void GamePlayDefaultCreature::PreTurnTick()
{
    if (IsAlive())
    {
        // Set before the ticks, so they can still change it. Room() is null without a player, so a
        // missing player is not mistaken for a missing forward player.
        const bool isForward = Room() && Room()->ForwardPlayerRef().get() == PlayerRef();
        _actionPoints.SetValue(isForward ? 1 : 0);
        TickAbilitiesAndEffectors(&IGamePlayTurnTick::PreTurnTick);
    }
    _onPreTurnTick.RaiseUnguarded();
}

void GamePlayDefaultCreature::TurnTick()
{
    if (IsAlive())
        TickAbilitiesAndEffectors(&IGamePlayTurnTick::TurnTick);
    _onTurnTick.RaiseUnguarded();
}

void GamePlayDefaultCreature::AfterTurnTick()
{
    // Read once, before the ticks. A creature that dies during them keeps its unexpired effects
    // until the next pass, which clears them all.
    const bool isAlive = IsAlive();
    if (isAlive)
        TickAbilitiesAndEffectors(&IGamePlayTurnTick::AfterTurnTick);
    // An effect with 2 turns survives the first pass at 1. At 0 it still gets its last
    // AfterTurnTick above, and goes here.
    for (const EffectorPtr& effector : Effectors())
    {
        if (!isAlive || effector->TurnsRemaining() <= 0)
            RemoveEffector(effector);
    }
    _onAfterTurnTick.RaiseUnguarded();
}

void GamePlayDefaultCreature::TickAbilitiesAndEffectors(void (IGamePlayTurnTick::*tick)())
{
    for (const AbilityPtr& ability : Abilities())
        (*ability.*tick)();

    // A tick may change the list. An effector that it adds waits for the next pass, and one that it removes is skipped.
    for (const EffectorPtr& effector : Effectors())
    {
        if (std::ranges::find(_effectors, effector) != _effectors.end())
            (*effector.*tick)();
    }
}

IGamePlayRoom* GamePlayDefaultCreature::Room() const
{
    return PlayerRef() ? PlayerRef()->RoomRef() : nullptr;
}

} // namespace Brackenvow
