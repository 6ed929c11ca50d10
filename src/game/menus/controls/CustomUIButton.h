#pragma once

#include "engine/ui/controls/Button.h"
#include "game/foundation/data/ButtonsData.h"
#include "game/services/settings/AudioService.h"

namespace Brackenvow
{

/// The game's button. It clicks, and sounds different where its identifier's name says that it leads back.
class CustomUIButton final : public UI::Button
{
public:
    using Button::Button;

    void Construct(ButtonsData& buttonsData, AudioService& audioService);

private:
    void OnCreate() override;
    void PlayClick();

    const ButtonsData* _buttonsData = nullptr;
    AudioService* _audioService = nullptr;
};

} // namespace Brackenvow
