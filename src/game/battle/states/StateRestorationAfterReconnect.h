#pragma once

#include "game/battle/states/BattleState.h"

namespace Brackenvow
{

/// Takes up a rejoined game at the room's turn.
class StateRestorationAfterReconnect final : public BattleState
{
public:
    using BattleState::BattleState;

    std::string LogTag() const override { return "StateRestorationAfterReconnect: StateRestorationAfterReconnect"; }

private:
    void OnEnter() override;
};

} // namespace Brackenvow
