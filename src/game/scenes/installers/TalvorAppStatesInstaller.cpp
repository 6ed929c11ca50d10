#include "game/scenes/installers/TalvorAppStatesInstaller.h"

#include "game/flow/app/BootstrapState.h"
#include "game/flow/app/GameplayState.h"
#include "game/flow/app/LoadingState.h"
#include "game/flow/app/MainMenuState.h"
#include "game/flow/app/MatchmakingState.h"
#include "game/flow/app/ReconnectingState.h"
#include "game/foundation/states/StatesFactoryProviderService.h"

namespace Brackenvow
{

void InstallAppStates(Container& scope)
{
    scope.Resolve<StatesFactoryProviderService>()
        .RegisterFactories<BootstrapState, LoadingState, MainMenuState, MatchmakingState, AppStates::ReconnectingState,
                           GameplayState>(scope);
}

} // namespace Brackenvow
