#pragma once

#include "base/Cancellation.h"

namespace Brackenvow
{

class Container;
struct CurrentGameData;
struct GameResultArgs;

/// How far the battle is towards its end, which outlasts any one turn. The battle's scope owns it.
class BattleOutcome
{
public:
    BattleOutcome(Container& container, CurrentGameData& currentGameData)
        : _container(container), _currentGameData(currentGameData)
    {}

    /// Raises the popup that fits the mode and the result. Only the first call does: a node may confirm a surrender
    /// and end the game as well.
    void ShowResult(GameResultArgs args);
    void GoToMenu() const;

    /// Cancelled when the battle's scope ends.
    CancellationToken Lifetime() const { return _lifetime.Token(); }

    bool IsSurrendering = false;
    /// The node has ended the game, though its last casts may still be playing.
    bool IsDecided = false;

private:
    Container& _container;
    const CurrentGameData& _currentGameData;
    CancellationSource _lifetime;
    bool _isResultShown = false;
};

} // namespace Brackenvow
