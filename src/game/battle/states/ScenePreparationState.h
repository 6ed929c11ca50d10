/*
 * Declares a battle state whose work lies in its two hooks: entering uses the audio service and
 * the four views, leaving uses only the environment.
 */
#pragma once

#include "game/battle/states/BattleState.h"

namespace Brackenvow
{

class AudioService;
class GameCardHolderUI;
class GameCreaturesSelectionsUI;
class GameHealthReactorController;
class GamePlayerUI;
struct EnvironmentSceneProvider;

/// Starts the music, hands the creatures to the battle's views, and brings the camera down.
class ScenePreparationState final : public BattleState
{
public:
    ScenePreparationState(StateController& stateController, ICustomLogger& logger);

    std::string LogTag() const override { return "GameplayState: ScenePreparationState"; }

private:
    void OnEnter() override;
    void OnExit() override;

    // OnEnter initializes the four views in this order, and all of them before it enters the next
    // state.
    Injected<GameCardHolderUI> _cardHand;
    Injected<GameCreaturesSelectionsUI> _creatureBar;
    Injected<GamePlayerUI> _turnDisplay;
    Injected<GameHealthReactorController> _healthReactor;
    Injected<EnvironmentSceneProvider> _environment;
    Injected<AudioService> _audioService;
};

} // namespace Brackenvow
