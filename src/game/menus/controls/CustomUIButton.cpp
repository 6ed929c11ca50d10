/*
 * Plays one of two sounds on a click, chosen by the button's identifier.
 */
#include "game/menus/controls/CustomUIButton.h"

namespace Brackenvow
{

void CustomUIButton::Construct(ButtonsData& buttonsData, AudioService& audioService)
{
    // Only addresses are kept, so both objects must outlive the button.
    _buttonsData = &buttonsData;
    _audioService = &audioService;
}

void CustomUIButton::OnCreate()
{
    UntilDestroyed += OnClick.Subscribe(this, &CustomUIButton::PlayClick);
}

void CustomUIButton::PlayClick()
{
    // "Back" counts anywhere in the name, "Close" only as the whole name.
    const bool leadsBack = Id.Name.find("Back") != std::string::npos || Id.Name == "Close";
    if (const auto clip = (leadsBack ? _buttonsData->BackButtonClick : _buttonsData->ButtonClick).Get())
        _audioService->PlayOneShot(clip, AudioChannel::Sfx);
}

} // namespace Brackenvow
