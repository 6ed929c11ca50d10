/*
 * Hosts one battle as a tutorial stage, with three flags that carry the progress of its hints from
 * frame to frame.
 */
#pragma once

#include "game/flow/tutorial/TutorialStage.h"

namespace Brackenvow
{

class Game;
class GameMultiplayerService;
class GameRuntimeData;
class StatesFactoryProviderService;
struct CurrentGameData;
struct TutorialGameData;

/// The tutorial's second stage: it hosts a battle against the computer, with hints on the player's first turn.
class CombatTutorialState final : public TutorialStage
{
public:
    CombatTutorialState(StateController& stateController, ICustomLogger& logger, Container& container);

    std::string LogTag() const override { return "TutorialState: CombatTutorialState"; }

private:
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    bool WantsHints() const;
    void OnDisconnect();
    void StartNextTutorialStep();

    Container& _container;
    Injected<StatesFactoryProviderService> _factoryProviderService;
    Injected<CurrentGameData> _currentGameData;
    Injected<TutorialGameData> _tutorialGameData;
    Injected<GameRuntimeData> _runtimeData;
    Injected<GameMultiplayerService> _multiplayerService;
    Injected<Game> _game;
    // The answer of WantsHints that OnUpdate last acted on.
    bool _isHinting = false;
    // Never goes back to false, so the first hint is given once per stage object.
    bool _hasShownFirstStep = false;
    // Tells OnUpdate how to end a hint: the first is hidden whole, the second loses only its fade.
    bool _isSecondStep = false;
};

} // namespace Brackenvow
