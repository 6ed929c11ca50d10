/*
 * Drives a battle from its records. SetState stores them, syncs the players and then reports
 * through the callbacks what has changed. A new forward player means a change of turn: the waiting
 * player's creatures finish theirs, and the forward player's creatures begin. UseCreatureAbility
 * plays a cast phase by phase and charges for it at the end.
 */
#include "shared-data/rules/GamePlayDefaultRoom.h"

#include "base/Saturate.h"
#include "shared-data/rules/RecordSync.h"
#include "shared-data/rules/RoomLookup.h"

namespace Brackenvow
{

GamePlayDefaultRoom::GamePlayDefaultRoom(std::function<void()> onGamePlayRoomInit,
                                         std::function<void(const PlayerPtr&)> onChangeForwardPlayerRef,
                                         std::function<void(GameRoomState)> onChangeRoomState,
                                         std::function<void(RoomStateEventType)> onRoomEvent)
    : _onGamePlayRoomInit(std::move(onGamePlayRoomInit)),
      _onChangeForwardPlayerRef(std::move(onChangeForwardPlayerRef)), _onChangeRoomState(std::move(onChangeRoomState)),
      _onRoomEvent(std::move(onRoomEvent))
{}

void GamePlayDefaultRoom::SetState(SnapshotPtr snapshot, StatePtr state)
{
    SetState(std::move(snapshot), std::move(state), std::nullopt);
}

void GamePlayDefaultRoom::SetState(SnapshotPtr snapshot, StatePtr state, std::optional<RoomStateEventType> event)
{
    // Refused before anything changes, so the room keeps its previous records.
    if (!state)
        throw std::invalid_argument("A room cannot be synchronised without a state record.");

    // Must be read before _state and the players are replaced. On the first sync there is no
    // forward player yet, so a room that opens with one runs a change of turn at once.
    const NullableString forwardBefore = ForwardPlayerId();
    if (snapshot)
        _snapshot = snapshot;
    _state = state;
    SyncPlayers(snapshot, state);

    // The callbacks start only after the players are synced, so they find the new records in
    // place. The flag is set on the first call even if no callback was given.
    if (!std::exchange(_initRoomExecuted, true) && _onGamePlayRoomInit)
        _onGamePlayRoomInit();
    if (event && _onRoomEvent)
        _onRoomEvent(*event);
    if (_oldRoomState != state->State)
    {
        if (_onChangeRoomState)
            _onChangeRoomState(state->State);
        _oldRoomState = state->State;
    }
    if (ForwardPlayerId() != forwardBefore)
        ChangeTurn();
}

void GamePlayDefaultRoom::SyncPlayers(const SnapshotPtr& snapshot, const StatePtr& state)
{
    const auto players = PairRecords(snapshot, &RoomSnapshotDto::Players, state, &RoomStateDto::Players);
    DropUnlisted(_players, players);
    UpdateOrCreate(_players, players, [this](const auto& records) {
        return std::make_shared<GamePlayDefaultPlayer>(*this, records.Snapshot, records.State, ListedEffectors::Defer);
    });

    // On rejoining a game, the first player already bears effects that the second has cast.
    for (const auto& player : _players)
        player->PlaceDeferredEffectors();
}

// _state already names the new forward player here. When the turn goes from A to B, A gets
// TurnTick and AfterTurnTick, the callback hears of B, and only then does B get its PreTurnTick.
// If there is no forward player any more, nobody ticks and the callback gets null.
void GamePlayDefaultRoom::ChangeTurn()
{
    TurnTick();
    AfterTurnTick();
    if (_onChangeForwardPlayerRef)
        _onChangeForwardPlayerRef(ForwardPlayerRef());
    PreTurnTick();
}

PlayerPtr GamePlayDefaultRoom::ForwardPlayerRef() const
{
    return _state ? FindPlayer(*this, _state->ForwardPlayerId) : nullptr;
}

NullableString GamePlayDefaultRoom::ForwardPlayerId() const
{
    // A record that names a player who is not in the room counts as having no forward player.
    return ForwardPlayerRef() ? _state->ForwardPlayerId : NullableString();
}

PlayerPtr GamePlayDefaultRoom::WaitingPlayer() const
{
    const PlayerPtr forward = ForwardPlayerRef();
    // With more than two players this is the first listed one that is not the forward player.
    const auto waiting = std::ranges::find_if(_players, [&](const auto& player) { return player != forward; });
    return forward && waiting != _players.end() ? *waiting : nullptr;
}

void GamePlayDefaultRoom::UseCreatureAbility(IGamePlayCreature& caster, const CastTargets& phaseTargets,
                                             IGamePlayCreatureAbility& ability, int salt)
{
    // Held for the whole cast, because phases refers into it.
    const auto definition = ability.Snapshot();
    const std::vector<AbilityPhaseDto>& phases = *definition->Phases;
    const auto loops = Saturate<std::size_t>(definition->Loops);
    // Checks everything before the first phase is applied, so a refused cast leaves no half-done
    // changes. 2 loops of 3 phases need at least 2 lists with at least 3 entries each; extra ones
    // are ignored.
    for (std::size_t loop = 0; loop < loops; ++loop)
    {
        if (loop >= phaseTargets.size() || phaseTargets[loop].size() < phases.size())
            throw std::invalid_argument("A cast needs a list of targets for every phase of every loop.");
    }

    for (std::size_t loop = 0; loop < loops; ++loop)
    {
        for (std::size_t phase = 0; phase < phases.size(); ++phase)
        {
            // Applicators go first, so they do not meet the effects that their own phase adds,
            // though later phases do.
            ability.ApplyApplicators(phases[phase], caster, phaseTargets[loop][phase], salt);
            ability.ApplyEffectors(phases[phase], caster, phaseTargets[loop][phase], salt);
        }
    }
    // Charged once per cast, however many loops it has, and even if it has none.
    ability.SetCoolDown(definition->CoolDown);
    caster.SetActionPoints(SaturatingSubtract(caster.ActionPoints().Value(), 1));
}

void GamePlayDefaultRoom::PreTurnTick()
{
    if (const PlayerPtr player = ForwardPlayerRef())
        player->PreTurnTick();
}

void GamePlayDefaultRoom::TurnTick()
{
    if (const PlayerPtr player = WaitingPlayer())
        player->TurnTick();
}

void GamePlayDefaultRoom::AfterTurnTick()
{
    if (const PlayerPtr player = WaitingPlayer())
        player->AfterTurnTick();
}

} // namespace Brackenvow
