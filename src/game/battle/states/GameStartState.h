#pragma once

#include "game/battle/states/BattleState.h"

namespace Brackenvow
{

class AudioService;

/// Reports ready once every creature is assembled, and waits for the node to name who begins. A game that is already
/// running is restored instead.
class GameStartState final : public BattleState
{
public:
    GameStartState(StateController& stateController, ICustomLogger& logger);

    std::string LogTag() const override { return "GameplayState: GameStartState"; }

private:
    void OnEnter() override;
    void OnExit() override;
    bool HasGameBegun() const;
    void Restore();
    Routine MakeReadyWhenCreatureLoaded();

    Injected<AudioService> _audioService;
    bool _isAfterReconnect = false;
};

} // namespace Brackenvow
