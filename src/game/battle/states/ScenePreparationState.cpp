/*
 * Prepares the battle's views once and moves straight on to GameStartState within OnEnter. Leaving
 * the state then starts the camera's opening move, so the descent runs while later states are
 * already current.
 */
#include "game/battle/states/ScenePreparationState.h"

#include "engine/animation/FollowArm.h"
#include "engine/animation/Tweens.h"
#include "game/battle/GameRuntimeData.h"
#include "game/battle/effects/EnvironmentSceneData.h"
#include "game/battle/states/GameStartState.h"
#include "game/battle/ui/GameCardHolderUI.h"
#include "game/battle/ui/GameCreaturesSelectionsUI.h"
#include "game/battle/ui/GameHealthReactorController.h"
#include "game/battle/ui/GamePlayerUI.h"
#include "game/foundation/states/StatesFactoryProviderService.h"
#include "game/services/settings/AudioService.h"
#include "shared-data/rules/SubtractiveRandom.h"

namespace Brackenvow
{

ScenePreparationState::ScenePreparationState(StateController& stateController, ICustomLogger& logger)
    : BattleState(stateController, logger)
{}

void ScenePreparationState::OnEnter()
{
    _audioService->PlayMusic("battle_music_" + std::to_string(SubtractiveRandom().Next(1, 5)));
    // The hand subscribes to the creature bar's CreatureSelected here, so it comes before the bar
    // and misses no selection made during the bar's own set-up.
    _cardHand->Initialize(RuntimeData->Teams.PlayerCreatures());
    _creatureBar->Initialize(RuntimeData->Teams.PlayerCreatures());
    _turnDisplay->Initialize();
    _healthReactor->Initialize();
    States->Enter<GameStartState>(Controller);
}

void ScenePreparationState::OnExit()
{
    // The scene data, its camera and the FollowArm may each be absent; the battle then goes on
    // without the camera move.
    const Handle<EnvironmentSceneData>& place = _environment->SceneData;
    FollowArm* arm =
        place && place->VirtualCamera ? place->VirtualCamera->GetObject().GetComponent<FollowArm>() : nullptr;
    if (!arm)
        return;
    // Sets the starting length at once, since the tween reads its start from the arm.
    arm->VerticalArmLength = EnvironmentSceneData::OpeningArmLength;
    Tweens::To(
        arm->GetObject(), [arm] { return arm->VerticalArmLength; },
        [arm](float length) { arm->VerticalArmLength = length; }, 0.0f, 1);
}

} // namespace Brackenvow
