/*
 * Takes a battle from its prepared scene to its first turn. A game that is already running goes
 * straight to restoration; otherwise a routine waits for the creatures' visuals, subscribes to the
 * room and reports the local player ready. The turn starts when the forward player is announced.
 * Whether the game has begun is asked again after the wait, since the room can move on meanwhile.
 */
#include "game/battle/states/GameStartState.h"
#include "game/battle/states/StateRestorationAfterReconnect.h"

#include "base/Waits.h"
#include "game/battle/GameRuntimeData.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/states/ServerEventQueue.h"
#include "game/foundation/states/StatesFactoryProviderService.h"
#include "game/services/matchmaking/GameMultiplayerService.h"
#include "game/services/settings/AudioService.h"
#include "shared-data/rules/IGamePlayPlayer.h"
#include "shared-data/rules/IGamePlayRoom.h"

namespace Brackenvow
{

namespace
{

constexpr const char* StartSound = "start_match_ingame";

} // namespace

GameStartState::GameStartState(StateController& stateController, ICustomLogger& logger)
    : BattleState(stateController, logger)
{}

void GameStartState::OnEnter()
{
    Queue->ResetAbilityExecutions();
    if (HasGameBegun())
        Restore();
    else
        StartRoutine(MakeReadyWhenCreatureLoaded());
}

bool GameStartState::HasGameBegun() const
{
    // Every state but WaitingPlayers counts as begun, even that of a finished game.
    return RuntimeData->Room->State()->State != GameRoomState::WaitingPlayers;
}

void GameStartState::Restore()
{
    // Set before the change of state, because OnExit chooses its message by it.
    _isAfterReconnect = true;
    _audioService->PlayOneShot(StartSound, AudioChannel::Sfx);
    States->Enter<StateRestorationAfterReconnect>(Controller);
}

void GameStartState::OnExit()
{
    Logger.OnLogInfo(LogTag(),
                     _isAfterReconnect ? "Entering restoration state." : "Unsubscribe from OnChangeForwardPlayerRef");
}

Routine GameStartState::MakeReadyWhenCreatureLoaded()
{
    // With no creatures at all the condition holds at once.
    co_await WaitUntil(
        [this] { return std::ranges::all_of(RuntimeData->Teams.AllCreatures(), &WorldCreature::IsVisualsReady); });
    // A report from before a lost connection may have arrived after all.
    if (HasGameBegun())
        co_return Restore();

    // The node hears nothing on a new connection until it has been rejoined, which it answers with the room.
    WhileCurrent += Multiplayer->OnRoomEvent.Subscribe([this](RoomStateEventType type) {
        if (type == RoomStateEventType::SyncState && !HasGameBegun())
            Multiplayer->SetPlayerState(true);
    });
    WhileCurrent += Multiplayer->OnChangeForwardPlayerRef.Subscribe([this](const PlayerPtr& forward) {
        _audioService->PlayOneShot(StartSound, AudioChannel::Sfx);
        EnterTurn(forward ? forward->Snapshot()->UserId : NullableString(), RuntimeData->CurrentTurn.Value(),
                  TurnEntry::Fresh);
    });
    // Sent after both subscriptions have been made, so that the answer finds its listeners.
    Multiplayer->SetPlayerState(true);
}

} // namespace Brackenvow
