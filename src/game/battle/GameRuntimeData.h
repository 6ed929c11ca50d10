#pragma once

#include "game/battle/TeamsContainer.h"
#include "shared-data/rules/GamePlayObservableVariable.h"
#include "shared-data/rules/IGamePlayState.h"
#include "shared-data/rules/TurnLengths.h"

namespace Brackenvow
{

/// What the states and views of one battle share. The battle's scope owns it. Main thread only.
class GameRuntimeData
{
public:
    /// In seconds.
    static constexpr float TurnTime = std::chrono::duration<float>(TurnLengths::Turn).count();

    /// The player whose turn it is. Not before both sides have been built.
    Player& CurrentPlayer() const { return *(IsEnemyTurn.Value() ? Teams.EnemyTeam : Teams.PlayerTeam).Players.at(0); }

    const CreatureList& CurrentPlayerCreatures() const
    {
        return IsEnemyTurn.Value() ? Teams.EnemyCreatures() : Teams.PlayerCreatures();
    }

    /// The opponents of the side whose turn it is.
    const CreatureList& CurrentEnemyCreatures() const
    {
        return IsEnemyTurn.Value() ? Teams.PlayerCreatures() : Teams.EnemyCreatures();
    }

    // All three are announced at the start of every turn, changed or not.
    GamePlayObservableVariable<bool> IsEnemyTurn{this, false};
    /// The seconds that are left, which may be negative.
    GamePlayObservableVariable<float> CurrentTurnTime{this, 999};
    GamePlayObservableVariable<int> CurrentTurn{this, 1};

    /// Kept here, since the node disconnects while the last cast is still being played.
    std::shared_ptr<IGamePlayRoom> Room;
    TeamsContainer Teams;
};

} // namespace Brackenvow
