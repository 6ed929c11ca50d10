/*
 * Holds the tutorial's party choice, driven by a signal, a view event and a check each frame.
 */
#pragma once

#include "game/flow/tutorial/TutorialStage.h"

namespace Brackenvow
{

class PartySelectionView;
class StatesFactoryProviderService;
struct CurrentGameData;

/// The tutorial's first stage: the player picks three creatures, and starts the battle.
class PartySelectionTutorialState final : public TutorialStage
{
public:
    PartySelectionTutorialState(StateController& stateController, ICustomLogger& logger);

    std::string LogTag() const override { return "TutorialState: PartySelectionTutorialState"; }

private:
    // The hint that the stage is at. OnUpdate moves it on once, from CardSelection to StartGame.
    enum class Steps
    {
        CardSelection,
        StartGame,
    };

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    void OnViewShow();
    void OnStartGame();

    Injected<StatesFactoryProviderService> _factoryProviderService;
    Injected<CurrentGameData> _currentGameData;
    // Asked in OnUpdate whether the party is ready, and the source of the event behind the first
    // hint.
    Injected<PartySelectionView> _partySelectionView;
    Steps _step = Steps::CardSelection;
};

} // namespace Brackenvow
