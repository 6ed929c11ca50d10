#pragma once

#include "engine/platform/Haptics.h"
#include "game/services/settings/PlayerSetting.h"

namespace Brackenvow
{

/// Shakes the device, unless the player has switched that off. The project scope owns it.
class VibrationService
{
public:
    VibrationService(ICustomLogger& logger, SDKWrappers::UserService& userService, Preferences& preferences,
                     Haptics& haptics);

    bool IsVibrationEnabled() const { return _isVibrationEnabled; }
    void SetVibrationEnabled(bool isEnabled);
    void Vibrate(HapticPreset preset);

private:
    Haptics& _haptics;
    PlayerSetting<int> _stored;
    bool _isVibrationEnabled;
    Subscription _signIns;
};

} // namespace Brackenvow
