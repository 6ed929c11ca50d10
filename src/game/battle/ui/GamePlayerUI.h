#pragma once

#include "engine/scene/GameObject.h"

namespace Brackenvow
{

class GameRuntimeData;
class LocalizeStringCustomEvent;
struct GameEvents;

namespace UI
{
class Text;
}

/// The turn display: the turn's number, whose it is, its last ten seconds, and the button that ends it.
class GamePlayerUI final : public Component
{
public:
    struct Parts
    {
        Handle<UI::Text> TurnText;
        Handle<UI::Text> TimerText;
        Handle<LocalizeStringCustomEvent> TurnDescriptionText;
        Handle<GameObject> EndTurnButton;
        Handle<GameObject> TurnTimerContainer;
        /// Swells for a moment when a turn begins.
        Handle<GameObject> Plaque;
    };

    explicit GamePlayerUI(Parts parts);

    void Initialize();
    void OnEndTurnButtonPressed();

private:
    void OnStart() override;
    void ShowTime(float seconds);
    void ShowSide(bool isEnemyTurn);

    Injected<GameRuntimeData> _runtimeData;
    Injected<GameEvents> _gameEvents;
    Parts _parts;
};

} // namespace Brackenvow
