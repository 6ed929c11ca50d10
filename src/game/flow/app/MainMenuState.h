/*
 * Declares a state driven by UI signals, sign-in changes and focus. Its handlers either enter
 * another state or restart the one refresh routine that it keeps. That routine is held as a
 * member, because it is restarted during the state's life and stopped on exit.
 */
#pragma once

#include "base/Injected.h"
#include "game/flow/app/MainMenuStateArgs.h"
#include "game/foundation/states/State.h"

namespace Brackenvow
{

class AudioService;
class AutoPlayService;
class LoginScreenView;
class MatchmakingService;
class StatesFactoryProviderService;
struct CurrentGameData;

namespace SDKWrappers
{
class AccountService;
class UserService;
} // namespace SDKWrappers

namespace UI
{
class Signals;
}

/// The player is in the menus. It waits for them to start something, offers to rejoin an unfinished game, and keeps
/// the signed-in user fresh.
class MainMenuState final : public State
{
public:
    MainMenuState(StateController& stateController, ICustomLogger& logger, MainMenuStateArgs args);
    std::string LogTag() const override { return "AppState: MainMenuState"; }

private:
    void OnEnter() override;
    void OnApplicationPause(bool hasFocus) override;

    void OpenPage();
    void OnChangeAuthorized(bool isAuthorized);
    void OnGameChecked(bool exists);
    void OnStartGame();
    void StartTutorial();
    void SkipTutorial();
    // Called on entry without a signed-in user, on each sign-in and on regained focus. A new run
    // is also the way to resume after an exception has ended the last one.
    void RestartUserRefresh() { _userRefresh = UpdateUser(); }
    Routine UpdateUser();
    // The loop has no end condition of its own, so leaving the menu has to stop it.
    void OnExit() override { _userRefresh.Stop(); }

    MainMenuStateArgs _args;
    Injected<StatesFactoryProviderService> _factoryProviderService;
    Injected<CurrentGameData> _currentGameData;
    Injected<SDKWrappers::UserService> _userService;
    Injected<SDKWrappers::AccountService> _accountService;
    Injected<MatchmakingService> _matchmakingService;
    Injected<AudioService> _audioService;
    Injected<LoginScreenView> _loginScreenView;
    Injected<AutoPlayService> _autoPlayService;
    Injected<UI::Signals> _signals;
    Routine _userRefresh;
};

} // namespace Brackenvow
