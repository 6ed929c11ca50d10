#pragma once

#include "base/Event.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/System.h"

namespace Brackenvow
{

/// The mixer and its loudspeaker. Without one, sounds still take their time, unheard. Owned by the world; main thread.
class Audio final : public System
{
public:
    explicit Audio(bool useLoudspeaker) : _device(useLoudspeaker ? AudioDevice::Open(_mixer) : nullptr) {}

    Mixer& GetMixer() { return _mixer; }

    /// Raised whenever a source begins a clip.
    Event<const AudioClip&, MixerGroup> OnClipStarted;

    void OnAfterUpdate(float deltaTime) override
    {
        if (!_device)
            _mixer.Skip(deltaTime);
    }

private:
    Mixer _mixer;
    std::unique_ptr<AudioDevice> _device;
};

} // namespace Brackenvow
