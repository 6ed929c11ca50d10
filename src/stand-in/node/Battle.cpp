/*
 * Runs a battle between two players on top of `_rules`, which holds the room's snapshot and state.
 * Both parties `Join`, `Begin` names who goes first, and then `Cast` and `EndTurn` carry the game
 * on until the caller sees a `Winner` and calls `Finish`. Changes to the room's own fields go
 * through `Amend`.
 */
#include "stand-in/node/Battle.h"

#include "shared-data/rules/CaptureState.h"
#include "shared-data/rules/RoomLookup.h"
#include "stand-in/Refusal.h"
#include "stand-in/node/Targeting.h"

namespace Brackenvow::StandIn
{

Battle::Battle(RoomSnapshotDto snapshot, int seed) : _salts(seed)
{
    // Built first, because the next line moves the snapshot away.
    const RoomStateDto state{.TurnStartedAtUtc = snapshot.CreatedAt, .RandomSalt = _salts.Next()};
    _rules.SetState(std::make_shared<RoomSnapshotDto>(std::move(snapshot)), std::make_shared<RoomStateDto>(state));
}

std::shared_ptr<RoomStateDto> Battle::Capture() const
{
    return std::make_shared<RoomStateDto>(CaptureState(_rules));
}

void Battle::Join(Party party)
{
    // Snapshot and state each gain the new player before both are set together, so the two lists
    // stay in step.
    const auto snapshot = std::make_shared<RoomSnapshotDto>(*_rules.Snapshot());
    const auto state = Capture();
    snapshot->Players.push_back(std::move(party.Snapshot));
    state->Players.push_back(std::move(party.State));
    _rules.SetState(snapshot, state);
}

void Battle::Begin(const std::string& firstPlayerId, DateTime now)
{
    Amend([&](RoomStateDto& state) {
        state.State = GameRoomState::InGame;
        state.Turn = 1;
        state.TurnStartedAtUtc = now;
        state.ForwardPlayerId = firstPlayerId;
    });
}

RoomStateActionUseAbilityDto Battle::Cast(const std::string& userId, const GameApplyCreatureAbilityDto& request)
{
    using enum ErrorType;

    RequireTurn(userId);
    // Kept aside because the room gets a new salt below, while the returned action must name the
    // one this cast was resolved with.
    const int salt = _rules.State()->RandomSalt;
    if (request.RandomSalt != salt)
        throw Refusal(PlayerIncorrectAction, "That is not the room's current salt.");

    // `RequireTurn` has shown that the forward player is the caller, so only the caller's own
    // creatures are searched.
    const CreaturePtr caster = FindCreature(*_rules.ForwardPlayerRef(), request.CasterCreatureId);
    if (!caster)
        throw Refusal(PlayerCreatureNotFound, "You have no such creature in this room.");
    const AbilityPtr ability = FindAbility(*caster, request.AbilityId);
    if (!ability)
        throw Refusal(PlayerCreatureAbilityNotFound, "The creature has no such ability.");
    if (!caster->IsAlive() || caster->ActionPoints().Value() <= 0)
        throw Refusal(PlayerCreatureHasNoActionPoints, "The creature cannot act now.");
    if (!ability->IsAvailable())
        throw Refusal(PlayerIncorrectAction, "The ability is locked or cooling down.");
    // The last check before the rules apply the ability, so a refused cast spends neither action
    // points nor the salt.
    const CastTargets targets =
        CheckTargets(_rules, *caster, *ability, request.PhaseTargets.value_or(PhaseTargetIds()));

    _rules.UseCreatureAbility(*caster, targets, *ability, salt);
    MarkActive();
    Amend([&](RoomStateDto& state) { state.RandomSalt = _salts.Next(); });
    return {salt, userId, request.CasterCreatureId, IdsOf(targets), request.AbilityId};
}

void Battle::RequireTurn(const std::string& userId) const
{
    if (_rules.State()->State != GameRoomState::InGame)
        throw Refusal(ErrorType::PlayerIncorrectState, "The game has not begun.");
    if (_rules.State()->ForwardPlayerId != userId)
        throw Refusal(ErrorType::PlayerIncorrectAction, "It is not your turn.");
}

void Battle::MarkActive()
{
    _rules.ForwardPlayerRef()->SetWasActiveThisTurn(true);
    _rules.ForwardPlayerRef()->SetInactiveTurns(0);
}

void Battle::MoveTurnStart(DateTime start)
{
    Amend([&](RoomStateDto& state) { state.TurnStartedAtUtc = start; });
}

void Battle::EndTurn(DateTime nextStart)
{
    const PlayerPtr outgoing = _rules.ForwardPlayerRef();
    // Counts idle turns in a row: two turns without a cast give 2, and a cast sets it back to 0
    // through `MarkActive`.
    if (!outgoing->WasActiveThisTurn())
        outgoing->SetInactiveTurns(outgoing->InactiveTurns() + 1);
    outgoing->SetWasActiveThisTurn(false);

    // Comes after the player's flags are set, so that the state captured here is taken with them.
    Amend([&](RoomStateDto& state) {
        ++state.Turn;
        state.TurnStartedAtUtc = nextStart;
        state.RandomSalt = _salts.Next();
        // The state still names the outgoing player here, so this hands the turn to the other one.
        state.ForwardPlayerId = OpponentOf(state.ForwardPlayerId)->Snapshot()->UserId;
    });
}

// Null while both are alive. The waiting player is looked at first, so if both have fallen, the
// forward player wins.
PlayerPtr Battle::Winner() const
{
    const PlayerPtr forward = _rules.ForwardPlayerRef();
    const PlayerPtr waiting = OpponentOf(forward->Snapshot()->UserId);
    if (!waiting->IsAlive())
        return forward;
    return forward->IsAlive() ? nullptr : waiting;
}

PlayerPtr Battle::OpponentOf(const std::string& userId) const
{
    const auto players = _rules.Players();
    // Needs both players to have joined. An id that is not the first player's gives the first
    // player, even if it belongs to neither.
    return players.at(players.at(0)->Snapshot()->UserId == userId ? 1 : 0);
}

void Battle::Finish()
{
    Amend([](RoomStateDto& state) { state.State = GameRoomState::AfterGame; });
}

void Battle::Amend(const std::function<void(RoomStateDto&)>& change)
{
    const auto state = Capture();
    change(*state);
    // No snapshot is passed, since only the state has changed.
    _rules.SetState(nullptr, state);
}

} // namespace Brackenvow::StandIn
