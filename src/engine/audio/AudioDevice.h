#pragma once

#include "engine/audio/Mixer.h"

namespace Brackenvow
{
/// The loudspeaker. While it exists, a thread of its own pulls sound from the mixer, which must outlive it.
class AudioDevice
{
public:
    /// Nothing, and a line in the log, when the machine has no loudspeaker.
    static std::unique_ptr<AudioDevice> Open(Mixer& mixer);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

private:
    explicit AudioDevice(uint32_t id) : _id(id) {}

    uint32_t _id;
};
} // namespace Brackenvow
