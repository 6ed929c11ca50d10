/*
 * Moves a controller to the menu or into a battle, handing LoadingState a callback that enters the
 * target state wherever scenes must be loaded first.
 */
#include "game/flow/app/Transitions.h"

#include "game/flow/app/GameplayState.h"
#include "game/flow/app/LoadingState.h"
#include "game/flow/app/MainMenuState.h"
#include "game/flow/tutorial/CombatTutorialState.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/services/RandomService.h"
#include "game/foundation/states/StatesFactoryProviderService.h"
#include "shared-data/rules/IGamePlayRoom.h"

namespace Brackenvow
{

void Transitions::EnterMenu(MainMenuStateArgs args) const
{
    _factories.Enter<MainMenuState>(_controller, args);
}

void Transitions::LoadMenu(MainMenuStateArgs args, bool lostConnection) const
{
    // Copies this object, since callers use a temporary Transitions that is gone before the scenes
    // are loaded.
    LoadMenuScenes([self = *this, args] { self.EnterMenu(args); }, lostConnection);
}

void Transitions::LoadMenuScenes(std::function<void()> onSceneLoaded, bool lostConnection) const
{
    _factories.Enter<LoadingState>(
        _controller, LoadingStateArgs{"MainMenu", "MainMenu_Environment", std::move(onSceneLoaded), lostConnection});
}

void Transitions::LoadBattle(const CurrentGameData& match, std::string environment) const
{
    // IsTutorial is read now, so a change of the match during loading does not alter the target.
    const auto host = [self = *this, isTutorial = match.IsTutorial] {
        if (isTutorial)
            self._factories.Enter<CombatTutorialState>(self._controller);
        else
            self._factories.Enter<GameplayState>(self._controller);
    };
    _factories.Enter<LoadingState>(_controller, LoadingStateArgs{"Game", std::move(environment), host});
}

std::string DrawPvpEnvironment(const CurrentGameData& match, const IGamePlayRoom& room)
{
    // The seed comes from the room's creation time, so clients with the same scene list get the
    // same index without exchanging it.
    RandomService random(room.Snapshot()->CreatedAt.Millisecond());
    return match.PvpEnvironmentScenes.at(random.Next(0, static_cast<int>(match.PvpEnvironmentScenes.size())));
}

} // namespace Brackenvow
