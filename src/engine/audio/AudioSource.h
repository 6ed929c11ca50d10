#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace Brackenvow
{

/// Plays clips into one group of the mixer. It falls silent when it is disabled or destroyed.
class AudioSource final : public Component
{
public:
    explicit AudioSource(MixerGroup output = MixerGroup::Master) : Output(output) {}

    /// These three count from the next `Play` on.
    MixerGroup Output;
    std::shared_ptr<const AudioClip> Clip;
    bool Loop = false;

    Mixer& GetMixer() const;

    /// Plays `Clip` from its beginning, in place of whatever it played.
    void Play();

    /// Plays `clip` once, on top of whatever it plays.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip) { Start(std::move(clip), false); }

    void Stop();
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    void Start(std::shared_ptr<const AudioClip> clip, bool loop);

    std::vector<Mixer::VoiceId> _voices;
};

} // namespace Brackenvow
