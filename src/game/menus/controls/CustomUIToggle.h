#pragma once

#include "engine/ui/controls/Toggle.h"
#include "game/foundation/data/ButtonsData.h"
#include "game/services/settings/AudioService.h"

namespace Brackenvow
{

/// The game's toggle, with one sound for on and one for off.
class CustomUIToggle final : public UI::Toggle
{
public:
    void Construct(ButtonsData& buttonsData, AudioService& audioService);

private:
    void OnCreate() override;
    void PlaySwitch(bool isOn);

    const ButtonsData* _buttonsData = nullptr;
    AudioService* _audioService = nullptr;
};

} // namespace Brackenvow
