/*
 * Sets the mixer's volume for each channel and plays clips by one of two routes. Music goes to a
 * single looping source made in OnCreate, while other clips borrow a source from a pool and give
 * it back once their length has passed. Volumes come from the device's settings at start and from
 * the user's after a sign-in. Each change goes through SetVolume, which keeps the array, the mixer
 * and the stored settings in step.
 */
#include "game/services/settings/AudioService.h"

#include "base/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/foundation/data/SFXData.h"
#include "game/services/settings/PlayerSetting.h"

namespace Brackenvow
{

namespace
{

constexpr std::string_view Tag = "Audio Service";

struct ChannelInfo
{
    AudioChannel Channel;
    MixerGroup Group;
    const char* MixerParameter;
    const char* SettingName;
};

// The rows must stay in the order of AudioChannel, because IndexOf uses the enum value both as the
// row number here and as the index into _volumePercents.
constexpr ChannelInfo Channels[] = {
    {AudioChannel::Master, MixerGroup::Master, "MasterVolume", "masterVolumePercent"},
    {AudioChannel::Sfx, MixerGroup::Sfx, "SFXVolume", "sfxVolumePercent"},
    {AudioChannel::Music, MixerGroup::Music, "MusicVolume", "musicVolumePercent"},
};

float ToDecibels(float volume)
{
    // The result is linear in decibels: 1 gives 0 dB, 0.5 gives -10 dB and 0.1 gives -18 dB.
    // Anything lower drops straight to silence, and values above 1 are held at 0 dB.
    return volume >= 0.1f ? 20 * std::min(volume, 1.0f) - 20 : Mixer::SilenceDecibels;
}

} // namespace

AudioService::AudioService() = default;

std::size_t AudioService::IndexOf(AudioChannel channel)
{
    const auto index = static_cast<std::size_t>(channel);
    if (index >= std::size(Channels))
        throw std::out_of_range("channel");
    return index;
}

void AudioService::OnCreate()
{
    _musicAudioSource = GetObject().AddComponent<AudioSource>(MixerGroup::Music);
    _musicAudioSource->Loop = true;
}

void AudioService::OnStart()
{
    UntilDestroyed += _userService->OnChangeAuthorized.Subscribe(this, &AudioService::OnChangeAuthorized);
    for (const ChannelInfo& info : Channels)
        SetVolume(info.Channel, PlayerSetting<float>(info.SettingName, *_preferences, *_userService).OfDevice());
}

void AudioService::OnChangeAuthorized(bool isAuthorized)
{
    if (!isAuthorized)
        return;
    // SetVolume also stores what it applies, so the user's volumes become the device's too.
    for (const ChannelInfo& info : Channels)
        SetVolume(info.Channel, PlayerSetting<float>(info.SettingName, *_preferences, *_userService).OfUser());
}

void AudioService::SetVolume(AudioChannel channel, float volumePercent)
{
    const ChannelInfo& info = Channels[IndexOf(channel)];
    _volumePercents[IndexOf(channel)] = volumePercent;
    _musicAudioSource->GetMixer().SetParameter(info.MixerParameter, ToDecibels(volumePercent));
    PlayerSetting<float>(info.SettingName, *_preferences, *_userService).Store(volumePercent);
}

void AudioService::PlayOneShot(const std::string& clipName, AudioChannel channel)
{
    const SFXDataDataEntry* entry = _sfxData->GetSFX(clipName);
    if (!entry)
        return _logger->OnLogWarning(Tag, "Clip " + clipName + " not found!");

    // Music is too large to be kept once it has stopped.
    if (channel == AudioChannel::Music)
        PlayOneShot(GetWorld().GetSystem<AssetCatalogue>().Load<AudioClip>(entry->Clip.Key()), channel);
    else
        PlayOneShot(entry->Clip.Get(), channel);
}

void AudioService::PlayOneShot(std::shared_ptr<const AudioClip> clip, AudioChannel channel)
{
    if (!clip)
        return _logger->OnLogWarning(Tag, "Audio clip is null!");

    if (channel == AudioChannel::Music)
    {
        _musicAudioSource->Clip = std::move(clip);
        return _musicAudioSource->Play();
    }

    // Looked up before a source is taken, so that a channel out of range throws without losing one
    // from the pool.
    const MixerGroup output = Channels[IndexOf(channel)].Group;
    const Handle<AudioSource> source = TakeSource(*clip);
    if (!source)
        return _logger->OnLogWarning(Tag, "Audio source is null!");
    source->Output = output;
    source->PlayOneShot(clip);
    StartRoutine(ReturnToPool(source, clip->Length()));
}

Handle<AudioSource> AudioService::TakeSource(const AudioClip& clip)
{
    // The pool grows only when no source is idle, so three overlapping sounds leave three sources
    // behind for later ones.
    if (_audioPool.empty())
        _audioPool.emplace_back(GetObject().CreateChild("").AddComponent<AudioSource>());

    const Handle<AudioSource> source = _audioPool.back();
    _audioPool.pop_back();
    if (source)
        source->GetObject().Name = "Audio: " + clip.Name;
    return source;
}

Routine AudioService::ReturnToPool(Handle<AudioSource> source, float afterSeconds)
{
    co_await Delay(afterSeconds);
    if (source)
        source->Stop();
    _audioPool.push_back(source);
}

} // namespace Brackenvow
