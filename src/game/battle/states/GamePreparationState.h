/*
 * Declares the state that turns the room's two players into the battle's teams, finding each with
 * FindRoomPlayer and building it with BuildSide.
 */
#pragma once

#include "game/battle/states/BattleState.h"
#include "shared-data/rules/IGamePlayState.h"

namespace Brackenvow
{

class CreatureFactory;
class PlaceCreatures;
struct CurrentGameData;
struct PlayerFactory;

namespace SDKWrappers
{
class UserService;
}

/// Builds both sides from the room, and puts their creatures into the formation.
class GamePreparationState final : public BattleState
{
public:
    GamePreparationState(StateController& stateController, ICustomLogger& logger);

    std::string LogTag() const override { return "GameplayState: GamePreparationState"; }

private:
    void OnEnter() override;
    // Null if there is no room, no user, or no player who matches.
    PlayerPtr FindRoomPlayer(bool isLocal) const;
    // Adds a player to the team without clearing it, so it must run once for each side.
    void BuildSide(const PlayerPtr& core, bool isLocal);

    Injected<CurrentGameData> _currentGameData;
    Injected<CreatureFactory> _creatureFactory;
    Injected<PlaceCreatures> _placeCreatures;
    Injected<PlayerFactory> _playerFactory;
    Injected<SDKWrappers::UserService> _userService;
};

} // namespace Brackenvow
