#pragma once

#include "game/battle/creatures/CreatureTypes.h"
#include "game/battle/states/BattleState.h"
#include "game/battle/states/ServerEventQueue.h"
#include "shared-data/rules/IGamePlayState.h"

namespace Brackenvow
{

class AutoPlayService;
class BattleOutcome;
class CreatureAbility;
class GameCreaturesSelectionsUI;
class Player;
class VibrationService;
struct GameEvents;

/// One turn of either player. It sends the local player's choices to the node, and plays what the node confirms,
/// one event at a time. It decides nothing.
class PlayerTurnState final : public BattleState
{
public:
    PlayerTurnState(StateController& stateController, ICustomLogger& logger, Player& player, int turn, TurnEntry entry);

    std::string LogTag() const override;

    /// False once the node is expected to hang up: after a surrender, or the end of the game.
    bool LostConnectionAvailable() const;

private:
    using RoomTargets = std::vector<std::vector<std::vector<CreaturePtr>>>;

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;
    void UpdateTimer();

    void CastAbilityClient(WorldCreature& creature, CreatureAbility& ability, const CreatureTargets& targets);
    void OnEndTurnButtonPressed();
    void OnSurrenderButtonPressed();

    void OnPlayerUsedCreatureAbility(const CreaturePtr& caster, const RoomTargets& phaseTargets,
                                     const AbilityPtr& ability, int salt);
    void OnChangedForwardPlayer(const PlayerPtr& forward);
    void OnRoomEvent(RoomStateEventType type);
    void OnRoomStateChanged(GameRoomState state);
    ServerEventQueue::CreatureRecords RoomRecords() const;

    void Play(const ServerEventQueue::Cast& cast);
    void Play(const ServerEventQueue::TurnChange& change);
    void Play(const ServerEventQueue::Resumption& resumption);
    void Play(const ServerEventQueue::GameEnd& end);

    Injected<GameCreaturesSelectionsUI> _creatureBar;
    Injected<GameEvents> _gameEvents;
    Injected<BattleOutcome> _outcome;
    Injected<AutoPlayService> _autoPlayService;
    Injected<VibrationService> _vibrationService;
    Player& _player;
    int _turn;
    TurnEntry _entry;
    bool _isWaitingForTurnChange = false;
    bool _isExecutionInProgress = false;
    float _lastWarningTime = 0;
};

} // namespace Brackenvow
