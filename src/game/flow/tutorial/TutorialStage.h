#pragma once

#include "base/Injected.h"
#include "game/flow/tutorial/TutorialStepData.h"
#include "game/foundation/states/State.h"
#include "game/foundation/ui/UiIds.h"

namespace Brackenvow
{

/// A stage of the tutorial. It shows one hint at a time through the shared fade, and leaves neither behind.
class TutorialStage : public State
{
protected:
    TutorialStage(StateController& stateController, ICustomLogger& logger);

    void OnExit() override { HideHint(); }

    void Send(const UI::Identifier& signal) const;
    /// For as long as the stage is current.
    void Listen(const UI::Identifier& signal, std::function<void()> receiver);

    /// In place of the one before. If an element is missing that is logged, and the screen is left free.
    void ShowHint(const UiIds::TutorialStep& tags);
    /// Together with the fade.
    void HideHint();
    void ShowFade(bool isShown);
    /// Shows another text in the current hint, for a case that its own does not fit.
    void Reword(const std::string& key) const;

private:
    void ReportMissing(const UI::Identifier& tag) const;

    Injected<World> _world;
    Handle<GameObject> _fadeImage;
    TutorialStepData _hint;
};

} // namespace Brackenvow
