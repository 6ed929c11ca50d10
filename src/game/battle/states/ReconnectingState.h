#pragma once

#include "game/battle/states/BattleState.h"

namespace Brackenvow::GameplayStates
{

/// Holds the battle while the link to the node is being restored.
class ReconnectingState final : public BattleState
{
public:
    using BattleState::BattleState;

    std::string LogTag() const override { return "ReconnectionState: ReconnectingState"; }

private:
    void OnEnter() override;
    void OnReconnected();
};

} // namespace Brackenvow::GameplayStates
