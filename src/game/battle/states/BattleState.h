#pragma once

#include "base/Injected.h"
#include "game/foundation/states/State.h"

namespace Brackenvow
{

class Container;
class GameMultiplayerService;
class GameRuntimeData;
class ServerEventQueue;
class StatesFactoryProviderService;

enum class TurnEntry
{
    /// The turn begins: the player's creatures get their action points.
    Fresh,
    /// The turn was under way when the battle came back to it, and the node's state says what is left of it.
    Resumed,
};

/// What the states of a battle have in common.
class BattleState : public State
{
public:
    BattleState(StateController& stateController, ICustomLogger& logger);

    /// From now on, the seven battle states are built with the services of `scope`.
    static void RegisterFactories(Container& scope);

protected:
    /// Changes to that player's turn, or abandons the battle if it has no such player.
    void EnterTurn(const std::string& userId, int turn, TurnEntry entry);
    /// Logs why the battle cannot go on, and disconnects, which takes the player back to the menu.
    void Abandon(std::string_view reason);

    Injected<StatesFactoryProviderService> States;
    Injected<GameRuntimeData> RuntimeData;
    Injected<GameMultiplayerService> Multiplayer;
    Injected<ServerEventQueue> Queue;
};

} // namespace Brackenvow
