/*
 * Builds the battle's two sides from the multiplayer room: it finds the local player and an
 * opponent, creates a Player with creatures for each, has the formation placed and goes on to
 * ScenePreparationState. The room is stored in RuntimeData first, because FindRoomPlayer reads it
 * from there. If either player is missing, the battle is abandoned before anything is built.
 */
#include "game/battle/states/GamePreparationState.h"

#include "engine/ui/views/TutorialHighlight.h"
#include "game/battle/GameRuntimeData.h"
#include "game/battle/PlayerFactory.h"
#include "game/battle/creatures/CreatureFactory.h"
#include "game/battle/creatures/PlaceCreatures.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/states/ScenePreparationState.h"
#include "game/battle/ui/BarSprite.h"
#include "game/battle/ui/CreatureBar.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/states/StatesFactoryProviderService.h"
#include "game/services/matchmaking/GameMultiplayerService.h"
#include "game/services/session/UserService.h"
#include "shared-data/rules/IGamePlayRoom.h"

namespace Brackenvow
{

GamePreparationState::GamePreparationState(StateController& stateController, ICustomLogger& logger)
    : BattleState(stateController, logger)
{}

void GamePreparationState::OnEnter()
{
    RuntimeData->Room = Multiplayer->Room();
    const PlayerPtr player = FindRoomPlayer(/*isLocal=*/true);
    const PlayerPtr enemy = FindRoomPlayer(/*isLocal=*/false);
    if (!player || !enemy)
        return Abandon("The room lacks the local player or an opponent. Cannot continue the game.");

    BuildSide(player, /*isLocal=*/true);
    BuildSide(enemy, /*isLocal=*/false);
    _placeCreatures->Place();
    States->Enter<ScenePreparationState>(Controller);
}

PlayerPtr GamePreparationState::FindRoomPlayer(bool isLocal) const
{
    const auto user = _userService->User();
    if (!RuntimeData->Room || !user)
        return nullptr;
    for (const PlayerPtr& player : RuntimeData->Room->Players())
    {
        // One comparison serves both searches. For user "a", isLocal true finds the player with id
        // "a", and false finds the first player with another id.
        if ((player->Snapshot()->UserId == user->Id) == isLocal)
            return player;
    }
    return nullptr;
}

void GamePreparationState::BuildSide(const PlayerPtr& core, bool isLocal)
{
    TeamsContainer& teams = RuntimeData->Teams;
    Team& team = isLocal ? teams.PlayerTeam : teams.EnemyTeam;
    Player& player = *team.Players.emplace_back(_playerFactory->Create(teams, core, isLocal));

    const std::vector<CreaturePtr> party = core->Creatures();
    // The local side fills the slots from 0, the enemy those from PartySize. A creature that is
    // alone moves one slot further: to 1, or to PartySize + 1.
    std::size_t slot = (isLocal ? 0 : PlaceCreatures::PartySize) + (party.size() == 1 ? 1 : 0);
    for (const CreaturePtr& member : party)
    {
        WorldCreature& creature = _creatureFactory->Create(member, player, _placeCreatures->GetChildByIndex(slot++));
        player.CreatureGroup.Creatures.emplace_back(creature);
        if (isLocal)
            continue;
        creature.GetCreatureBar()->HealthBar->ShowAsEnemy();
        // Inactive children are searched as well, so a highlight that is hidden now is also
        // switched on or off to match the tutorial.
        for (auto* highlight : creature.GetObject().GetComponentsInChildren<UI::TutorialHighlight>(Inactive::Include))
            highlight->SetEnabled(_currentGameData->IsTutorial);
    }
    // Only the list is turned round, after the slots have been given out: a local party A, B, C
    // stands in slots 0, 1, 2 but is listed as C, B, A.
    if (isLocal)
        std::ranges::reverse(player.CreatureGroup.Creatures);
}

} // namespace Brackenvow
