/*
 * Plays haptics only while a stored flag allows it, taking the device's flag at construction and
 * the user's after a sign-in.
 */
#include "game/services/settings/VibrationService.h"

#include "base/TextFormat.h"

namespace Brackenvow
{

// `_stored` must stay declared before `_isVibrationEnabled`, which is initialised from it. A
// setting never stored reads as 1, so vibration starts switched on.
VibrationService::VibrationService(ICustomLogger& logger, SDKWrappers::UserService& userService,
                                   Preferences& preferences, Haptics& haptics)
    : _haptics(haptics), _stored("vibration", preferences, userService), _isVibrationEnabled(_stored.OfDevice() == 1)
{
    logger.OnLogInfo("VibrationService: Supported? - ", FormatBool(haptics.IsSupported()));
    _signIns = userService.OnChangeAuthorized.Subscribe([this](bool isAuthorized) {
        if (isAuthorized)
            _isVibrationEnabled = _stored.OfUser() == 1;
    });
}

void VibrationService::SetVibrationEnabled(bool isEnabled)
{
    _isVibrationEnabled = isEnabled;
    _stored.Store(isEnabled ? 1 : 0);
}

void VibrationService::Vibrate(HapticPreset preset)
{
    if (_isVibrationEnabled && _haptics.IsSupported())
        _haptics.Play(preset);
}

} // namespace Brackenvow
