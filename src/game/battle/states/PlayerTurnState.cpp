/*
 * Runs one turn as a loop between the player, the node and a queue. Input handlers send requests
 * and leave the creatures alone; room handlers put what the node reports into ServerEventQueue;
 * OnUpdate takes events from its front, and the Play overloads carry them out. A cast holds the
 * queue until its reply arrives. Events that change or end the turn bring along the creature
 * records gathered on their arrival, which are applied before the next state is entered.
 */
#include "game/battle/states/PlayerTurnState.h"

#include "base/Clock.h"
#include "base/Scheduler.h"
#include "game/battle/AutoPlayService.h"
#include "game/battle/GameEvents.h"
#include "game/battle/GameRuntimeData.h"
#include "game/battle/Player.h"
#include "game/battle/abilities/CreatureAbility.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/states/BattleOutcome.h"
#include "game/battle/states/GameOverState.h"
#include "game/battle/ui/GameCreaturesSelectionsUI.h"
#include "game/battle/ui/GameResultPopupUI.h"
#include "game/foundation/states/StatesFactoryProviderService.h"
#include "game/services/matchmaking/GameMultiplayerService.h"
#include "game/services/settings/VibrationService.h"
#include "shared-data/rules/IGamePlayRoom.h"
#include "shared-data/rules/TurnLengths.h"

#include <fmt/core.h>

namespace Brackenvow
{

namespace
{

/// What is left of a turn to a player who let the last one run out.
constexpr float InactiveTurnTime = std::chrono::duration<float>(TurnLengths::AfterInactivity).count();
// In seconds: from here down the local player's device vibrates.
constexpr float WarningTime = 10;

/// The same loops and phases with each creature's id in its place.
template <class Targets>
PhaseTargetIds IdsOf(const Targets& targets)
{
    PhaseTargetIds ids;
    for (const auto& loop : targets)
    {
        // An entry is added even for an empty loop or phase, so positions stay the same as in the
        // source.
        ids.emplace_back();
        for (const auto& phase : loop)
        {
            std::vector<std::string>& phaseIds = ids.back().emplace_back();
            for (const auto& creature : phase)
                phaseIds.push_back(creature->Snapshot()->Id);
        }
    }
    return ids;
}

// The way back from IdsOf, with the same nesting. An unknown id is logged and left out, so a phase
// with "a" and an unknown "x" comes back with one creature, and a phase may end up empty.
CreatureTargets FindTargets(const TeamsContainer& teams, const PhaseTargetIds& ids)
{
    CreatureTargets targets;
    for (const auto& loop : ids)
    {
        targets.emplace_back();
        for (const std::vector<std::string>& phase : loop)
        {
            CreatureList& creatures = targets.back().emplace_back();
            for (const std::string& id : phase)
            {
                if (const Handle<WorldCreature> creature = teams.FindCreature(id))
                    creatures.push_back(creature);
                else
                    Log::Error("Creature with id " + id + " not found");
            }
        }
    }
    return targets;
}

// Each creature needs a record, as at() throws without one. RoomRecords supplies them for all
// creatures of the teams.
void Resynchronise(const CreatureList& creatures, const ServerEventQueue::CreatureRecords& records)
{
    for (const Handle<WorldCreature>& creature : creatures)
        creature->SetState(creature->Core()->Snapshot(), records.at(creature->Snapshot()->Id));
}

bool IsAnyExecuting(const CreatureList& creatures)
{
    return std::ranges::any_of(creatures, &WorldCreature::IsCreatureInAbilityExecutingState);
}

/// Counts a caster who has fallen in the middle of its cast, too.
bool IsAnyReplaying(const CreatureList& creatures)
{
    return std::ranges::any_of(creatures, [](const Handle<WorldCreature>& creature) {
        return std::ranges::any_of(creature->BaseAbilities, &CreatureAbility::AbilityInProcess);
    });
}

} // namespace

PlayerTurnState::PlayerTurnState(StateController& stateController, ICustomLogger& logger, Player& player, int turn,
                                 TurnEntry entry)
    : BattleState(stateController, logger), _player(player), _turn(turn), _entry(entry)
{}

std::string PlayerTurnState::LogTag() const
{
    return fmt::format("GameplayState: {0} IsLocalPlayer({1}", "PlayerTurnState", FormatBool(_player.IsLocalPlayer));
}

// The answer can change back: a surrender that is refused lowers IsSurrendering again.
bool PlayerTurnState::LostConnectionAvailable() const
{
    return !_outcome->IsSurrendering && !_outcome->IsDecided;
}

void PlayerTurnState::OnEnter()
{
    RuntimeData->CurrentTurn.ForceValue(_turn);
    RuntimeData->CurrentTurnTime.ForceValue(GameRuntimeData::TurnTime);
    RuntimeData->IsEnemyTurn.ForceValue(!_player.IsLocalPlayer);

    WhileCurrent += Multiplayer->OnRoomEvent.Subscribe(this, &PlayerTurnState::OnRoomEvent);
    WhileCurrent += Multiplayer->OnChangeRoomState.Subscribe(this, &PlayerTurnState::OnRoomStateChanged);
    WhileCurrent += Multiplayer->OnChangeForwardPlayerRef.Subscribe(this, &PlayerTurnState::OnChangedForwardPlayer);
    WhileCurrent += Multiplayer->OnUseCreatureAbility.Subscribe(this, &PlayerTurnState::OnPlayerUsedCreatureAbility);
    for (const Handle<WorldCreature>& creature : RuntimeData->CurrentPlayerCreatures())
        WhileCurrent += creature->OnAbilityCasted.Subscribe(this, &PlayerTurnState::CastAbilityClient);
    WhileCurrent += _gameEvents->EndTurnButtonPressed.Subscribe(this, &PlayerTurnState::OnEndTurnButtonPressed);
    WhileCurrent += _gameEvents->SurrenderButtonPressed.Subscribe(this, &PlayerTurnState::OnSurrenderButtonPressed);

    // A resumed turn has had this tick already; running it again would hand out action points
    // twice.
    if (_entry == TurnEntry::Fresh)
        _player.PreTurnTick();
    // What follows is for the local player alone, automatic play included.
    if (!_player.IsLocalPlayer)
        return;

    _vibrationService->Vibrate(HapticPreset::Success);
    _creatureBar->UpdateAllCreatures();
    if (!_creatureBar->SelectedCreature())
        _creatureBar->ForceSelectCreatureWithActionPoints();
    _autoPlayService->MakeTurn(_player);
}

void PlayerTurnState::OnExit()
{
    _creatureBar->UpdateAllCreatures();
}

void PlayerTurnState::OnUpdate(float)
{
    // At most one event is started in each update, and none while a cast of this state is waiting
    // for its reply.
    if (!_isExecutionInProgress && !Queue->Events.empty())
    {
        // The flag above belongs to this state and starts out false, so a cast that is still
        // playing from an earlier state is noticed only here.
        if (IsAnyReplaying(RuntimeData->Teams.AllCreatures()))
            return;
        const auto event = std::move(Queue->Events.front());
        // Removed before it is played: playing may enter another turn state, which reads the same
        // queue and would find the event a second time.
        Queue->Events.pop_front();
        std::visit([this](const auto& confirmed) { Play(confirmed); }, event);
    }
    // The event just played may have ended this state, and the turn time then belongs to the next
    // one.
    if (!Lifetime().IsCancellationRequested())
        UpdateTimer();
}

void PlayerTurnState::UpdateTimer()
{
    const auto room = Multiplayer->Room();
    if (_isWaitingForTurnChange || !room)
        return;
    // Measured from the start time in the room's state and not added up frame by frame, so joining
    // a turn late still gives the right rest. With 30 seconds allowed and 12 gone, 18 remain. The
    // value drops below zero when time runs out; the turn itself ends only by an event.
    const TimeSpan elapsed = Scheduler::Current().GetClock().UtcNow() - room->State()->TurnStartedAtUtc;
    const float allowed = _player.Core->InactiveTurns() > 0 ? InactiveTurnTime : GameRuntimeData::TurnTime;
    const float remaining = allowed - static_cast<float>(TotalSeconds(elapsed));
    RuntimeData->CurrentTurnTime.SetValue(remaining);

    // Warns about once a second: a warning at 9.9 is followed by one just under 8.9. As the stored
    // time starts at 0, a state entered with 1 second or less to go gives no warning.
    if (_player.IsLocalPlayer && remaining > 0 && remaining <= WarningTime &&
        std::abs(remaining - _lastWarningTime) > 1)
    {
        _vibrationService->Vibrate(HapticPreset::Warning);
        _lastWarningTime = remaining;
    }
}

void PlayerTurnState::CastAbilityClient(WorldCreature& creature, CreatureAbility& ability,
                                        const CreatureTargets& targets)
{
    // After the end of the turn has been requested, further casts are dropped.
    if (_isWaitingForTurnChange || !_player.IsLocalPlayer)
        return;
    // This is only a request. The cast is played when it comes back through OnUseCreatureAbility
    // and the queue.
    Multiplayer->ApplyCreatureAbility({.RandomSalt = RuntimeData->Room->State()->RandomSalt,
                                       .CasterCreatureId = creature.Snapshot()->Id,
                                       .PhaseTargets = IdsOf(targets),
                                       .AbilityId = ability.State()->Id});
}

void PlayerTurnState::OnEndTurnButtonPressed()
{
    // The button does nothing while one of the player's creatures is executing an ability.
    if (IsAnyExecuting(_player.CreatureGroup.Creatures))
        return;
    Multiplayer->NextTurn();
    // Stays set for the rest of this state, which stops the timer and new casts. The next turn is
    // a new state with its own flag.
    _isWaitingForTurnChange = true;
}

void PlayerTurnState::OnSurrenderButtonPressed()
{
    // The answer belongs to the battle: the turn may change before it comes.
    BattleOutcome& outcome = *_outcome;
    // Captures the outcome and the logger but not this, since the turn state may be gone by then.
    const auto onAnswer = [&outcome, &logger = Logger](bool isAccepted) {
        logger.OnLogInfo("PlayerTurnState: Surrender: ",
                         "GameMultiplayerService.EndGame: " + std::string(FormatBool(isAccepted)));
        outcome.IsSurrendering = isAccepted;
        if (isAccepted)
            outcome.ShowResult({.IsLost = true, .OnContinue = [&outcome] { outcome.GoToMenu(); }});
    };
    // Raised before the request, so that a connection lost while waiting already counts as
    // expected, and an immediate refusal is not overwritten. The last callback below counts as a
    // refusal and lowers the flag again.
    outcome.IsSurrendering = true;
    Multiplayer->EndGame({outcome.Lifetime(), onAnswer, [onAnswer] { onAnswer(false); }});
}

void PlayerTurnState::OnPlayerUsedCreatureAbility(const CreaturePtr& caster, const RoomTargets& phaseTargets,
                                                  const AbilityPtr& ability, int salt)
{
    // Creatures and ability are queued by id and looked up again when the cast is played.
    Queue->Events.emplace_back(ServerEventQueue::Cast{
        caster->Snapshot()->Id, ability ? ability->Snapshot()->Id : NullableString(), IdsOf(phaseTargets), salt});
}

void PlayerTurnState::OnChangedForwardPlayer(const PlayerPtr& forward)
{
    if (const auto room = Multiplayer->Room(); room && forward)
        Queue->Events.emplace_back(
            ServerEventQueue::TurnChange{forward->Snapshot()->UserId, room->State()->Turn, RoomRecords()});
}

void PlayerTurnState::OnRoomEvent(RoomStateEventType)
{
    // Taking the flag down at once means that one room event answers it; later ones return here.
    if (!std::exchange(Queue->AwaitsRoomState, false))
        return;
    const auto room = RuntimeData->Room->State();
    Queue->ResetAbilityExecutions();
    // A game that is not in progress gets no resumption; its end is queued by OnRoomStateChanged.
    if (room->State == GameRoomState::InGame)
        Queue->Events.emplace_back(ServerEventQueue::Resumption{{room->ForwardPlayerId, room->Turn, RoomRecords()}});
}

void PlayerTurnState::OnRoomStateChanged(GameRoomState state)
{
    if (state != GameRoomState::AfterGame)
        return;
    // Set on arrival and not when the event is played, because casts ahead of it in the queue can
    // take a while and the connection may close meanwhile.
    _outcome->IsDecided = true;
    Queue->Events.emplace_back(ServerEventQueue::GameEnd{RoomRecords()});
}

ServerEventQueue::CreatureRecords PlayerTurnState::RoomRecords() const
{
    ServerEventQueue::CreatureRecords records;
    for (const Handle<WorldCreature>& creature : RuntimeData->Teams.AllCreatures())
        records[creature->Snapshot()->Id] = creature->Core()->State();
    return records;
}

void PlayerTurnState::Play(const ServerEventQueue::Cast& cast)
{
    const Handle<WorldCreature> caster = RuntimeData->Teams.FindCreature(cast.CasterId);
    // The event has left the queue by now, so a cast that cannot be matched is logged and skipped,
    // and the next one can follow.
    if (!caster)
        return Logger.OnLogError(LogTag(), "Creature with id " + cast.CasterId + " not found");
    const auto ability = std::ranges::find_if(caster->BaseAbilities,
                                              [&](const auto& each) { return each->Snapshot()->Id == cast.AbilityId; });
    if (ability == caster->BaseAbilities.end())
        return Logger.OnLogError(LogTag(), "Ability with id " + cast.AbilityId + " not found");

    // Set before the call, so that a reply that comes during it can clear the flag for good.
    _isExecutionInProgress = true;
    caster->ExecuteAbilityServer(**ability, caster, FindTargets(RuntimeData->Teams, cast.Targets), cast.Salt,
                                 Reply<>(Lifetime(), [this] { _isExecutionInProgress = false; }));
}

void PlayerTurnState::Play(const ServerEventQueue::TurnChange& change)
{
    // A resumption has brought the battle to this very turn.
    if (change.Turn == _turn && change.PlayerId == _player.UserId)
        return;
    // The ticks of the ending turn run before the records are applied. The other way round, they
    // would change values that already include them.
    _player.TurnTick();
    _player.PlayAfterTurnTick();
    // Both sides: the tick of an effect that was rebuilt from a record strikes back at the room's copy of its caster.
    Resynchronise(RuntimeData->Teams.AllCreatures(), change.Creatures);

    // Checked before EnterTurn, which would abandon the battle over an unknown player; here that
    // is logged and the current turn stays.
    if (RuntimeData->Teams.FindPlayer(change.PlayerId))
        EnterTurn(change.PlayerId, change.Turn, TurnEntry::Fresh);
    else
        Logger.OnLogError(LogTag() + ": OnChangedForwardPlayer: ", "Player not found");
}

void PlayerTurnState::Play(const ServerEventQueue::Resumption& resumption)
{
    // No ticks here: the records already describe the battle as it stands, and a Resumed entry
    // leaves out the tick at the start of the turn as well.
    Resynchronise(RuntimeData->Teams.AllCreatures(), resumption.Creatures);
    EnterTurn(resumption.PlayerId, resumption.Turn, TurnEntry::Resumed);
}

void PlayerTurnState::Play(const ServerEventQueue::GameEnd& end)
{
    // Whoever fell to a poison in the last turn has not been seen to fall, and must not count as a survivor.
    Resynchronise(RuntimeData->Teams.AllCreatures(), end.Creatures);
    States->Enter<GameOverState>(Controller);
}

} // namespace Brackenvow
