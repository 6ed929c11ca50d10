#pragma once

#include "base/Injected.h"
#include "engine/scene/Handle.h"
#include "game/foundation/states/State.h"

namespace Brackenvow
{

class Game;
class GameMultiplayerService;
class LocalizationService;
class StatesFactoryProviderService;
class World;
struct CurrentGameData;
struct PopupsData;

namespace UI
{
class View;
}

/// Hosts a battle: it drives the battle's own machine, tells the player what becomes of the connection, and takes
/// them back to the menu.
class GameplayState final : public State
{
public:
    GameplayState(StateController& stateController, ICustomLogger& logger, Container& container);
    std::string LogTag() const override { return "AppState: GameplayState"; }

private:
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;
    void OnApplicationPause(bool hasFocus) override;

    Routine StartWhenConnected();
    bool IsGameOver() const;
    /// Whether the battle has ended or been surrendered, so that the node is expected to let go.
    bool IsLeaving() const;
    bool IsConnectionViewShown() const;
    void HideConnectionView();

    void StartReconnecting();
    void OnReconnected();
    void OnDisconnected();
    void InactivityKick();
    void TryHideConnectionView();
    void LoadBackToMenu(bool lostConnection);

    Container& _container;
    Injected<StatesFactoryProviderService> _factoryProviderService;
    Injected<GameMultiplayerService> _multiplayerService;
    Injected<CurrentGameData> _currentGameData;
    Injected<PopupsData> _popupsData;
    Injected<Game> _game;
    Injected<LocalizationService> _localizationService;
    Injected<World> _world;
    Handle<UI::View> _connectionLostView;
    bool _kickedOfInactivity = false;
};

} // namespace Brackenvow
