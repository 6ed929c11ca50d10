/*
 * Gives the tutorial's stages their signals, hints and fade. ShowHint and ShowFade record what a
 * stage wants, and MakeWayForPopups takes it off the screen and puts it back as popups come and
 * go. Both paths end in ShowFade, which weighs the wish against _isMakingWay, so a hint asked for
 * under a popup waits until the popup has gone.
 */
#include "game/flow/tutorial/TutorialStage.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Manager.h"
#include "engine/ui/views/Popup.h"
#include "engine/ui/views/Signals.h"
#include "engine/ui/views/TutorialHighlight.h"
#include "game/foundation/localization/LocalizeStringCustomEvent.h"
#include "game/foundation/logging/ICustomLogger.h"

namespace Brackenvow
{

TutorialStage::TutorialStage(StateController& stateController, ICustomLogger& logger) : State(stateController, logger)
{}

void TutorialStage::Send(const UI::Identifier& signal) const
{
    _world->GetSystem<UI::Signals>().Send(signal);
}

void TutorialStage::Listen(const UI::Identifier& signal, std::function<void()> receiver)
{
    WhileCurrent += _world->GetSystem<UI::Signals>().Listen(signal, std::move(receiver));
}

void TutorialStage::ShowFade(bool isShown)
{
    _isFadeWanted = isShown;
    isShown = isShown && !_isMakingWay;
    // Looked up when first shown and kept. Hiding a fade that was never found needs neither a
    // search nor a log entry.
    if (isShown && !_fadeImage)
        _fadeImage = FindTaggedObject(*_world, UiIds::SharedTutorial::FadeImage);
    if (_fadeImage)
        _fadeImage->SetActive(isShown);
    else if (isShown)
        ReportMissing(UiIds::SharedTutorial::FadeImage);
}

void TutorialStage::ShowHint(const UiIds::TutorialStep& tags)
{
    _hint.Disable();
    _hint = TutorialStepData(*_world, tags.Highlight, tags.Text);
    if (!_hint.Highlight)
        ReportMissing(tags.Highlight);
    if (!_hint.Text)
        ReportMissing(tags.Text);
    // Enabled even while a popup is in front, because IsEnabled decides whether the fade is
    // wanted. The check below then takes the hint off again.
    _hint.Enable();
    ShowFade(_hint.IsEnabled());
    if (_isMakingWay)
        _hint.Disable();
}

void TutorialStage::Reword(const std::string& key) const
{
    // Inactive objects are included, since a popup in front leaves the hint's text switched off.
    auto* text =
        _hint.Text ? _hint.Text->GetComponentInChildren<LocalizeStringCustomEvent>(Inactive::Include) : nullptr;
    if (text)
        text->SetEntry(key);
}

void TutorialStage::HideHint()
{
    _hint.Disable();
    _hint = {};
    ShowFade(false);
}

void TutorialStage::MakeWayForPopups()
{
    if (IsPopupInFront() == _isMakingWay)
        return;
    _isMakingWay = !_isMakingWay;
    if (_isMakingWay)
        _hint.Disable();
    else
        _hint.Enable();
    // Passes the stored wish back in unchanged; only _isMakingWay alters the outcome.
    ShowFade(_isFadeWanted);
}

bool TutorialStage::IsPopupInFront() const
{
    // A popup that contains the current highlight does not count, or its own hint would be hidden.
    // Without a hint, any shown popup counts.
    const GameObject* hint = _hint.Highlight ? &_hint.Highlight->GetObject() : nullptr;
    return std::ranges::any_of(_world->GetSystem<UI::Manager>().ShownElements(), [hint](const UI::Shown& shown) {
        const auto* popup = dynamic_cast<const UI::Popup*>(shown.Source.Get());
        return popup && popup->IsShown() && !(hint && hint->IsWithin(popup->GetObject()));
    });
}

void TutorialStage::ReportMissing(const UI::Identifier& tag) const
{
    Logger.OnLogError(LogTag(), "UITag not found: " + tag.Name);
}

} // namespace Brackenvow
