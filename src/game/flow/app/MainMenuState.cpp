/*
 * Connects the menu's signals to the states they lead to. Entry subscribes, starts the music,
 * deals with a user who is already signed in, and opens the requested page last. Each sign-in
 * restarts the user refresh and asks whether an unfinished game exists; if so, the player goes to
 * ReconnectingState, otherwise the remembered session is deleted.
 */
#include "game/flow/app/MainMenuState.h"

#include "base/Waits.h"
#include "engine/ui/views/Signals.h"
#include "game/battle/AutoPlayService.h"
#include "game/flow/app/MatchmakingState.h"
#include "game/flow/app/ReconnectingState.h"
#include "game/flow/tutorial/TutorialState.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/states/StatesFactoryProviderService.h"
#include "game/foundation/ui/UiIds.h"
#include "game/menus/login/LoginScreenView.h"
#include "game/services/account/AccountService.h"
#include "game/services/matchmaking/MatchmakingService.h"
#include "game/services/session/UserService.h"
#include "game/services/settings/AudioService.h"

namespace Brackenvow
{

namespace
{
constexpr double SecondsBetweenRefreshes = 5;
}

MainMenuState::MainMenuState(StateController& stateController, ICustomLogger& logger, MainMenuStateArgs args)
    : State(stateController, logger), _args(args)
{}

void MainMenuState::OnEnter()
{
    _loginScreenView->Initialize();
    WhileCurrent += _signals->Listen(UiIds::Signals::StartGame, [this] { OnStartGame(); });
    WhileCurrent += _signals->Listen(UiIds::Signals::TryStartTutorial, [this] { StartTutorial(); });
    WhileCurrent += _signals->Listen(UiIds::Signals::SkipTutorial, [this] { SkipTutorial(); });
    _audioService->PlayMusic("main_menu_music");

    if (_userService->IsAuthorized())
    {
        _autoPlayService->StartAutoPlay();
        // A user who signed in before the menu opened gets the same treatment as one who signs in
        // while it is open.
        OnChangeAuthorized(true);
    }
    else
    {
        RestartUserRefresh();
    }
    WhileCurrent += _userService->OnChangeAuthorized.Subscribe(this, &MainMenuState::OnChangeAuthorized);
    OpenPage();
}

void MainMenuState::OpenPage()
{
    switch (_args.RedirectTo)
    {
    case RedirectTo::LevelSelection:
        return _signals->Send(UiIds::Signals::GoToLevelSelection);
    case RedirectTo::PvpModeSelection:
        return _signals->Send(UiIds::Signals::GoToPvpModeSelection);
    case RedirectTo::ChapterSelection:
        return _signals->Send(UiIds::Signals::GoToChapterSelection);
    case RedirectTo::None:
        return;
    }
}

void MainMenuState::OnApplicationPause(bool hasFocus)
{
    // The loop requests before it waits, so coming back to the application refreshes the user at
    // once.
    if (hasFocus)
        RestartUserRefresh();
}

void MainMenuState::OnChangeAuthorized(bool isAuthorized)
{
    // Signing out needs no work here, because the refresh loop skips its request while nobody is
    // authorized.
    if (!isAuthorized)
        return;
    RestartUserRefresh();
    _matchmakingService->CheckIfGameExists({Lifetime(), [this](bool exists) { OnGameChecked(exists); }});
}

void MainMenuState::OnGameChecked(bool exists)
{
    if (exists)
        return _factoryProviderService->Enter<AppStates::ReconnectingState>(Controller);

    _matchmakingService->DeleteLastSession();
    Logger.OnLogInfo(LogTag(), "No game found, going to main menu");
}

void MainMenuState::OnStartGame()
{
    _currentGameData->IsTutorial = false;
    _factoryProviderService->Enter<MatchmakingState>(Controller);
}

void MainMenuState::StartTutorial()
{
    const Sdk::UserPtr user = _userService->User();
    // The signal is ignored unless there is a user with account data whose ShowTutorial is false.
    if (user && user->Account && !user->Account->ShowTutorial)
        _factoryProviderService->Enter<TutorialState>(Controller);
}

void MainMenuState::SkipTutorial()
{
    _accountService->SetTutorialState(true);
}

Routine MainMenuState::UpdateUser()
{
    try
    {
        while (true)
        {
            // Without a signed-in user the loop keeps ticking and checks again after the delay.
            if (_userService->IsAuthorized())
                co_await _userService->GetCurrentAsync();
            // The delay begins after the answer, so requests never overlap within one run: if an
            // answer takes 2 seconds, the next request starts 7 seconds after the previous one.
            co_await Delay(SecondsBetweenRefreshes);
        }
    }
    catch (const std::exception&)
    {
        // It starts again with the next sign-in, focus or visit to the menu.
    }
}

} // namespace Brackenvow
