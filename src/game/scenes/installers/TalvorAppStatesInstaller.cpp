/*
 * Registers the factories of ten application states, six from the app flow and four from the
 * tutorial, in one call. `scope` has two parts in it: it is the container that finds the factory
 * service and also the argument that the factories are registered with.
 */
#include "game/scenes/installers/TalvorAppStatesInstaller.h"

#include "game/flow/app/BootstrapState.h"
#include "game/flow/app/GameplayState.h"
#include "game/flow/app/LoadingState.h"
#include "game/flow/app/MainMenuState.h"
#include "game/flow/app/MatchmakingState.h"
#include "game/flow/app/ReconnectingState.h"
#include "game/flow/tutorial/CombatTutorialState.h"
#include "game/flow/tutorial/CreatureMenuTutorialState.h"
#include "game/flow/tutorial/PartySelectionTutorialState.h"
#include "game/flow/tutorial/TutorialState.h"
#include "game/foundation/states/StatesFactoryProviderService.h"

namespace Brackenvow
{

void TalvorAppStatesInstaller::InstallBindings(Container& scope)
{
    // StatesFactoryProviderService must already be reachable from `scope`, which TalvorInstaller
    // sees to by binding it.
    scope.Resolve<StatesFactoryProviderService>()
        .RegisterFactories<BootstrapState, LoadingState, MainMenuState, MatchmakingState, AppStates::ReconnectingState,
                           GameplayState, TutorialState, PartySelectionTutorialState, CombatTutorialState,
                           CreatureMenuTutorialState>(scope);
}

} // namespace Brackenvow
