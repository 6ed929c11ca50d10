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
    /// Once a frame. The fade lies over popups too, so a popup that opens over the screen, and holds no hint of its
    /// own, would be out of reach under it: the hint and the fade make way while it shows, and come back after it.
    void MakeWayForPopups();

private:
    void ReportMissing(const UI::Identifier& tag) const;
    bool IsPopupInFront() const;

    Injected<World> _world;
    Handle<GameObject> _fadeImage;
    TutorialStepData _hint;
    /// What the stage has asked for, while a popup may keep it off.
    bool _isFadeWanted = false;
    bool _isMakingWay = false;
};

} // namespace Brackenvow
