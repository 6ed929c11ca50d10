/*
 * Shows a loader or a matchmaking overlay by sending UI signals. _hideSignal keeps the signal that
 * takes the shown one down, and is null while none is shown. The setters find their elements by
 * tag on each call, and skip one that is missing.
 */
#include "game/flow/app/SearchOverlay.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/ProgressBar.h"
#include "engine/ui/views/Signals.h"
#include "engine/ui/views/Tag.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/foundation/ui/UiIds.h"

namespace Brackenvow
{

SearchOverlay::SearchOverlay() = default;

void SearchOverlay::Show(Kind kind)
{
    // The old overlay goes first, because the lines below overwrite its hide signal: Loader
    // followed by Matchmaking sends HideLoader, then ShowMatchmaking.
    Hide();
    const bool isLoader = kind == Kind::Loader;
    _hideSignal = isLoader ? &UiIds::Signals::HideLoader : &UiIds::Signals::HideMatchmaking;
    _world->GetSystem<UI::Signals>().Send(isLoader ? UiIds::Signals::ShowLoader : UiIds::Signals::ShowMatchmaking);

    for (UI::ProgressBar* bar : UI::FindAll<UI::ProgressBar>(*_world, UiIds::LoaderProgress))
        bar->SetProgress(0);
}

void SearchOverlay::Hide()
{
    // Cleared before the send, so a second Hide, nested or later, sends nothing.
    if (const UI::Identifier* signal = std::exchange(_hideSignal, nullptr))
        _world->GetSystem<UI::Signals>().Send(*signal);
}

void SearchOverlay::SetTitle(std::string_view key) const
{
    SetText(UiIds::Tags::MatchmakingTitleText, key);
}

void SearchOverlay::SetMessage(std::string_view key) const
{
    SetText(UiIds::Tags::MatchmakingText, key);
}

void SearchOverlay::SetCancelButtonActive(bool active) const
{
    if (const auto* button = UI::Find<UI::Tag>(*_world, UiIds::Tags::MatchmakingCancelButton))
        button->GetObject().SetActive(active);
}

void SearchOverlay::SetText(const UI::Identifier& tag, std::string_view key) const
{
    if (auto* text = UI::FindTagged<UI::Text>(*_world, tag))
        text->SetText(_localizationService->GetText(key));
}

} // namespace Brackenvow
