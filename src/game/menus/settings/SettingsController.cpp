/*
 * Connects the settings controls to the services that hold the values. On creation the controls
 * are filled from the services, and from then on changes flow the other way, through the handlers.
 * The graphics dropdown and the surrender button are optional, so each is wired only if present.
 */
#include "game/menus/settings/SettingsController.h"

#include "base/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/battle/GameEvents.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/services/settings/AudioService.h"
#include "game/services/settings/GraphicService.h"
#include "game/services/settings/VibrationService.h"

namespace Brackenvow
{

SettingsController::SettingsController(Parts parts) : _parts(std::move(parts)) {}

void SettingsController::OnCreate()
{
    // The stored values go in without notifying, so that opening the settings doesn't write them
    // back as if the player had changed them.
    _parts.MusicSlider->SetValueWithoutNotify(_audioService->Volume(AudioChannel::Music));
    _parts.SoundSlider->SetValueWithoutNotify(_audioService->Volume(AudioChannel::Sfx));
    _parts.VibrationToggle->SetIsOnWithoutNotify(_vibrationService->IsVibrationEnabled());
    if (_parts.GraphicsDropdown)
    {
        // The names of the graphics levels are made with the localization service, so a change of
        // language has to rebuild them.
        UntilDestroyed += _localizationService->OnLocaleChanged.Subscribe(this, &SettingsController::UpdateDropDowns);
        UpdateDropDowns();
        UntilDestroyed += _parts.GraphicsDropdown->OnValueChanged.Subscribe(
            [this](int level) { _graphicService->SetGraphicSettings(level); });
    }
    if (_parts.SurrenderButton)
        _parts.SurrenderButton->SetActive(!_currentGameData->IsTutorial);
}

// Reached only when the graphics dropdown exists, which is why the handle isn't tested here. The
// options go in before the value, since the value is an index into them.
void SettingsController::UpdateDropDowns()
{
    _parts.GraphicsDropdown->SetOptions(_graphicService->GetOptions(*_localizationService));
    _parts.GraphicsDropdown->SetValueWithoutNotify(_graphicService->GraphicSetting());
}

void SettingsController::OnChangeMusicVolume(float music)
{
    _audioService->SetVolume(AudioChannel::Music, music);
}

void SettingsController::OnChangeSoundVolume(float sound)
{
    _audioService->SetVolume(AudioChannel::Sfx, sound);
}

void SettingsController::OnChangeVibrationValue(bool vibration)
{
    _vibrationService->SetVibrationEnabled(vibration);
}

void SettingsController::Logout()
{
    if (_userService->IsAuthorized())
        _userService->Logout();
}

void SettingsController::SurrenderButtonPressed()
{
    // The events are looked up at the time of the press, and a scope without them yields null.
    if (auto* gameEvents = GetObject().GetScope().TryResolve<GameEvents>())
        gameEvents->SurrenderButtonPressed.Raise();
}

} // namespace Brackenvow
