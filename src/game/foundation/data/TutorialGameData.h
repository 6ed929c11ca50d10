#pragma once

#include "base/Event.h"
#include "game/foundation/mirrors/CreatureMirrors.h"

namespace Brackenvow
{

/// The tutorial's fixed parties, and the word that it is over.
struct TutorialGameData
{
    std::vector<AccountCreatureDtoWrapper> PlayerCreatures;
    std::vector<AccountCreatureDtoWrapper> EnemyCreatures;
    /// Whether the player won the tutorial's battle, once it is over.
    bool HasWonBattle = false;
    Event<> OnTutorialFinished;
    /// Its battle has lost the node for good, and the player has been told.
    Event<> OnConnectionLost;
};

/// The parties that the current match goes back to after the tutorial.
struct InitializationGameData
{
    std::vector<AccountCreatureDtoWrapper> PlayerCreatureInitializations;
    std::vector<AccountCreatureDtoWrapper> EnemyCreatureInitializations;
};

} // namespace Brackenvow
