#pragma once

#include "game/foundation/data/ButtonsData.h"
#include "game/foundation/ui/IPopupSounds.h"
#include "game/services/settings/AudioService.h"

namespace Brackenvow
{

/// Plays the authored popup sounds on the effects channel. The project scope owns it.
class PopupSounds final : public IPopupSounds
{
public:
    PopupSounds(AudioService& audioService, const ButtonsData& buttonsData)
        : _audioService(audioService), _buttonsData(buttonsData)
    {}

    void PlayShowPopup() override { _audioService.PlayOneShot(_buttonsData.ShowPopup.Get(), AudioChannel::Sfx); }
    void PlayHidePopup() override { _audioService.PlayOneShot(_buttonsData.HidePopup.Get(), AudioChannel::Sfx); }

private:
    AudioService& _audioService;
    const ButtonsData& _buttonsData;
};

} // namespace Brackenvow
