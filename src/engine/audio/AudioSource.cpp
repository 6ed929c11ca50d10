/*
 * Starts voices in the world's mixer and keeps their ids, by which it later stops them or asks
 * after them. An id can outlast its voice, so ended ones are swept out whenever another clip
 * starts.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Brackenvow
{

Mixer& AudioSource::GetMixer() const
{
    return GetWorld().GetSystem<Audio>().GetMixer();
}

void AudioSource::Play()
{
    Stop();
    Start(Clip, Loop);
}

void AudioSource::Stop()
{
    for (const Mixer::VoiceId voice : std::exchange(_voices, {}))
        GetMixer().Stop(voice);
}

bool AudioSource::IsPlaying() const
{
    return std::ranges::any_of(_voices, [this](Mixer::VoiceId voice) { return GetMixer().IsPlaying(voice); });
}

void AudioSource::Start(std::shared_ptr<const AudioClip> clip, bool loop)
{
    // `Play` has stopped the old voices by now, so a refused start leaves the source silent.
    if (!clip || !IsEnabled() || !GetObject().IsActiveInHierarchy())
        return;
    std::erase_if(_voices, [this](Mixer::VoiceId voice) { return !GetMixer().IsPlaying(voice); });
    _voices.push_back(GetMixer().Play(clip, Output, loop));
    GetWorld().GetSystem<Audio>().OnClipStarted.Raise(*clip, Output);
}

} // namespace Brackenvow
