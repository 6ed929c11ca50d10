#pragma once

#include "engine/audio/AudioSource.h"
#include "game/foundation/logging/ICustomLogger.h"

#include <array>

namespace Brackenvow
{

class Preferences;
struct SFXData;

namespace SDKWrappers
{
class UserService;
}

enum class AudioChannel
{
    Master,
    Sfx,
    Music,
};

/// Plays sounds and music by name, and keeps the player's three volumes. It lives on a persistent object.
class AudioService final : public Component
{
public:
    AudioService();

    /// From 0 to 1.
    float Volume(AudioChannel channel) const { return _volumePercents[IndexOf(channel)]; }
    void SetVolume(AudioChannel channel, float volumePercent);
    void SetMasterVolume(float volumePercent) { SetVolume(AudioChannel::Master, volumePercent); }
    void SetSfxVolume(float volumePercent) { SetVolume(AudioChannel::Sfx, volumePercent); }
    void SetMusicVolume(float volumePercent) { SetVolume(AudioChannel::Music, volumePercent); }

    /// On the music channel a clip loops, in place of the one before.
    void PlayOneShot(const std::string& clipName, AudioChannel channel);
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, AudioChannel channel);
    void PlayMusic(const std::string& clipName) { PlayOneShot(clipName, AudioChannel::Music); }

private:
    static std::size_t IndexOf(AudioChannel channel);

    void OnCreate() override;
    void OnStart() override;
    void OnChangeAuthorized(bool isAuthorized);

    /// Null if the pooled one has been destroyed.
    Handle<AudioSource> TakeSource(const AudioClip& clip);
    Routine ReturnToPool(Handle<AudioSource> source, float afterSeconds);

    Injected<SFXData> _sfxData;
    Injected<SDKWrappers::UserService> _userService;
    Injected<Preferences> _preferences;
    Injected<ICustomLogger> _logger;
    Handle<AudioSource> _musicAudioSource;
    std::vector<Handle<AudioSource>> _audioPool;
    std::array<float, 3> _volumePercents{1, 1, 1};
};

} // namespace Brackenvow
