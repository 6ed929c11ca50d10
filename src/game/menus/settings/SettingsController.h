#pragma once

#include "base/Injected.h"
#include "engine/scene/Component.h"

namespace Brackenvow
{

class AudioService;
class GraphicService;
class LocalizationService;
class VibrationService;
struct CurrentGameData;

namespace SDKWrappers
{
class UserService;
}

namespace UI
{
class Dropdown;
class Slider;
class Toggle;
} // namespace UI

/// The settings, in the menu and in a battle. The services keep and store the values; the language is chosen through a
/// `LanguageSelectorUI` beside it.
class SettingsController final : public Component
{
public:
    struct Parts
    {
        Handle<UI::Slider> MusicSlider;
        Handle<UI::Slider> SoundSlider;
        Handle<UI::Toggle> VibrationToggle;
        /// Optional, as is the next.
        Handle<UI::Dropdown> GraphicsDropdown;
        Handle<GameObject> SurrenderButton;
    };

    explicit SettingsController(Parts parts);

    void OnChangeMusicVolume(float music);
    void OnChangeSoundVolume(float sound);
    void OnChangeVibrationValue(bool vibration);
    void Logout();
    /// Does nothing outside a battle.
    void SurrenderButtonPressed();

private:
    void OnCreate() override;
    void UpdateDropDowns();

    Parts _parts;
    Injected<AudioService> _audioService;
    Injected<CurrentGameData> _currentGameData;
    Injected<VibrationService> _vibrationService;
    Injected<GraphicService> _graphicService;
    Injected<LocalizationService> _localizationService;
    Injected<SDKWrappers::UserService> _userService;
};

} // namespace Brackenvow
