#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "game/foundation/data/CurrentGameData.h"

namespace Brackenvow
{

/// Makes the button on its object choose the mode of the next match.
class GameModeSelector final : public Component
{
public:
    explicit GameModeSelector(GameMode gameMode) : _gameMode(gameMode) {}

private:
    void OnCreate() override
    {
        UntilDestroyed += GetObject().GetComponent<UI::Button>()->OnClick.Subscribe(
            [this] { _currentGameData->GameMode = _gameMode; });
    }

    GameMode _gameMode;
    Injected<CurrentGameData> _currentGameData;
};

} // namespace Brackenvow
