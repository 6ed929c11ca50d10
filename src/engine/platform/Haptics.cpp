/*
 * Opens the first haptic device through SDL and plays presets on it. Open hands out a motor only
 * once rumble has been initialised, so Run can use the device without checking it, and Play does
 * nothing while no motor is attached.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

namespace Brackenvow
{
namespace
{
class DeviceMotor final : public VibrationMotor
{
public:
    DeviceMotor() : _started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0)
    {
        if (_started && SDL_NumHaptics() > 0)
            _device = SDL_HapticOpen(0);
    }

    DeviceMotor(const DeviceMotor&) = delete;
    DeviceMotor& operator=(const DeviceMotor&) = delete;

    ~DeviceMotor() override
    {
        // The device is closed before its subsystem shuts down, and each step is undone only if it
        // succeeded.
        if (_device)
            SDL_HapticClose(_device);
        if (_started)
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    bool Prepare() { return _device && SDL_HapticRumbleInit(_device) == 0; }
    void Run(float strength, int milliseconds) override { SDL_HapticRumblePlay(_device, strength, milliseconds); }

private:
    bool _started;
    SDL_Haptic* _device = nullptr;
};
} // namespace

std::unique_ptr<VibrationMotor> VibrationMotor::Open()
{
    auto motor = std::make_unique<DeviceMotor>();
    // A motor that fails here is destroyed on return, which closes whatever it had opened.
    return motor->Prepare() ? std::move(motor) : nullptr;
}

void Haptics::Play(HapticPreset preset)
{
    if (!_motor)
        return;
    switch (preset)
    {
    case HapticPreset::Success:
        return _motor->Run(0.5f, 90);
    case HapticPreset::Warning:
        return _motor->Run(1, 220);
    }
}
} // namespace Brackenvow
