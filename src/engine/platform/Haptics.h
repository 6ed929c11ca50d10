#pragma once

#include "engine/scene/System.h"

#include <memory>

namespace Brackenvow
{
enum class HapticPreset
{
    Success,
    Warning,
};

/// Something that can shake the device.
class VibrationMotor
{
public:
    virtual ~VibrationMotor() = default;

    /// The device's own motor, or nothing when it has none.
    static std::unique_ptr<VibrationMotor> Open();

    /// `strength` runs from 0 to 1.
    virtual void Run(float strength, int milliseconds) = 0;
};

/// Plays haptic presets on a motor, if there is one. Owned by the world; main thread.
class Haptics final : public System
{
public:
    void Attach(std::unique_ptr<VibrationMotor> motor) { _motor = std::move(motor); }
    bool IsSupported() const { return _motor != nullptr; }
    void Play(HapticPreset preset);

private:
    std::unique_ptr<VibrationMotor> _motor;
};
} // namespace Brackenvow
