#pragma once

#include "base/Injected.h"
#include "game/foundation/states/StateController.h"

namespace Brackenvow
{

class StatesFactoryProviderService;
class World;
struct CurrentGameData;
struct InitializationGameData;
struct TutorialGameData;

namespace SDKWrappers
{
class AccountService;
class UserService;
} // namespace SDKWrappers

/// Hosts the first-run tutorial, whose stages run on a machine of its own. While it is current the backend client is in
/// tutorial mode and the back button is off. However the stages end, an ordinary main menu follows.
class TutorialState final : public State
{
public:
    TutorialState(StateController& stateController, ICustomLogger& logger);

    std::string LogTag() const override { return "AppState: TutorialState"; }

private:
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;

    void OnTutorialFinished();
    void RestoreMatch();
    void ShowViews(bool areShown);
    void EnterMenu();

    Injected<StatesFactoryProviderService> _factoryProviderService;
    Injected<CurrentGameData> _currentGameData;
    Injected<TutorialGameData> _tutorialGameData;
    Injected<InitializationGameData> _initializationGameData;
    Injected<SDKWrappers::AccountService> _accountService;
    Injected<SDKWrappers::UserService> _userService;
    Injected<World> _world;
    StateController _tutorialController;
};

} // namespace Brackenvow
