#pragma once

#include "game/flow/tutorial/TutorialStage.h"

namespace Brackenvow
{

class AudioService;
class CreatureInfoView;
struct TutorialGameData;

/// The tutorial's last stage: a tour of a creature's details, where the player heals, levels up and meets the
/// reshuffle.
class CreatureMenuTutorialState final : public TutorialStage
{
public:
    CreatureMenuTutorialState(StateController& stateController, ICustomLogger& logger);

    std::string LogTag() const override { return "TutorialState: CreatureMenuTutorialState"; }

private:
    void OnEnter() override;
    void OnUpdate(float) override { MakeWayForPopups(); }

    void Begin(const UiIds::TutorialStep& step);
    void AbilitiesViewOpened();
    void EndTutorial();

    Injected<TutorialGameData> _tutorialGameData;
    Injected<CreatureInfoView> _creatureInfoView;
    Injected<AudioService> _audioService;
    const UiIds::TutorialStep* _step = nullptr;
};

} // namespace Brackenvow
