/*
 * Leads the player through a creature's details, changing the hint as the view reports each
 * action. OnEnter ties the events to steps, asks for the creature selection and shows the first
 * hint. Begin keeps the current step in _step, and EndTutorial reports the end to TutorialState
 * through OnTutorialFinished.
 */
#include "game/flow/tutorial/CreatureMenuTutorialState.h"

#include "game/foundation/data/TutorialGameData.h"
#include "game/foundation/ui/UiIds.h"
#include "game/menus/creature-info/CreatureInfoView.h"
#include "game/services/settings/AudioService.h"

namespace Brackenvow
{

namespace Steps = UiIds::CreatureHealTutorial;

CreatureMenuTutorialState::CreatureMenuTutorialState(StateController& stateController, ICustomLogger& logger)
    : TutorialStage(stateController, logger)
{}

void CreatureMenuTutorialState::OnEnter()
{
    // Builds a handler for one step. It holds the step by reference, which works because the steps
    // are namespace constants; a temporary would dangle.
    const auto begins = [this](const UiIds::TutorialStep& step) { return [this, &step] { Begin(step); }; };
    Listen(UiIds::Signals::CreatureInfoOpened, begins(Steps::OpenPotions));
    Send(UiIds::Signals::GoToCreatureSelection);

    CreatureInfoView& view = *_creatureInfoView;
    WhileCurrent += view.PotionViewOpened.Subscribe(begins(Steps::Heal));
    WhileCurrent += view.OnCreatureHealed.Subscribe(begins(Steps::OpenAbilities));
    WhileCurrent += view.AbilitiesViewOpened.Subscribe(this, &CreatureMenuTutorialState::AbilitiesViewOpened);
    WhileCurrent += view.CreatureLevelUp.Subscribe(begins(Steps::ChooseAbility));
    WhileCurrent += view.ReshufflePopupOpened.Subscribe(begins(Steps::Reshuffle));
    WhileCurrent += view.ReshufflePopupClosed.Subscribe(this, &CreatureMenuTutorialState::EndTutorial);

    _audioService->PlayMusic("main_menu_music");
    Begin(Steps::ChooseCreature);
    // Must follow Begin, as Reword changes the hint that is current.
    if (!_tutorialGameData->HasWonBattle)
        Reword("ID_TUTORIAL_CHOOSE_CREATURE_AFTER_LOSS");
}

void CreatureMenuTutorialState::Begin(const UiIds::TutorialStep& step)
{
    _step = &step;
    ShowHint(step);
}

void CreatureMenuTutorialState::AbilitiesViewOpened()
{
    // Compares addresses. Abilities opened before healing, or again during a later step, leave the
    // hint as it is.
    if (_step == &Steps::OpenAbilities)
        Begin(Steps::LevelUp);
}

void CreatureMenuTutorialState::EndTutorial()
{
    HideHint();
    _tutorialGameData->OnTutorialFinished.Raise();
}

} // namespace Brackenvow
