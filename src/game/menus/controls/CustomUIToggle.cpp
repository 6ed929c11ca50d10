/*
 * Plays a sound whenever the toggle's value changes, chosen by the new value.
 */
#include "game/menus/controls/CustomUIToggle.h"

namespace Brackenvow
{

void CustomUIToggle::Construct(ButtonsData& buttonsData, AudioService& audioService)
{
    // Only addresses are kept, so both must outlive the toggle.
    _buttonsData = &buttonsData;
    _audioService = &audioService;
}

void CustomUIToggle::OnCreate()
{
    UntilDestroyed += OnValueChanged.Subscribe(this, &CustomUIToggle::PlaySwitch);
}

void CustomUIToggle::PlaySwitch(bool isOn)
{
    // Without a clip the switch is silent.
    if (const auto clip = (isOn ? _buttonsData->ToggleOn : _buttonsData->ToggleOff).Get())
        _audioService->PlayOneShot(clip, AudioChannel::Sfx);
}

} // namespace Brackenvow
