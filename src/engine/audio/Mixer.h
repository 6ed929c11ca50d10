#pragma once

#include "engine/audio/AudioClip.h"

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>

namespace Brackenvow
{
/// The effects and music groups feed the master group.
enum class MixerGroup
{
    Master,
    Sfx,
    Music,
};

/// Adds up the sounds that are playing. Owned by the audio system; any thread.
class Mixer
{
public:
    static constexpr int SampleRate = 44100;
    static constexpr float SilenceDecibels = -80;

    /// Names one playing of a clip; never 0 and never used twice.
    using VoiceId = uint64_t;

    /// Sets "MasterVolume", "SFXVolume" or "MusicVolume"; false for any other name.
    bool SetParameter(std::string_view name, float decibels);
    std::optional<float> GetParameter(std::string_view name) const;

    VoiceId Play(std::shared_ptr<const AudioClip> clip, MixerGroup group, bool loop);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;

    /// Writes the next stretch of sound as left and right samples in turn.
    void Mix(std::span<float> output);

    /// Lets time pass unheard.
    void Skip(double seconds);

private:
    struct Voice
    {
        VoiceId Id = 0;
        std::shared_ptr<const AudioClip> Clip;
        MixerGroup Group = MixerGroup::Master;
        bool Loop = false;
        float Gain = 1;
        double Frame = 0;
        bool Stopping = false;

        bool HasEnded() const { return Stopping || Frame >= static_cast<double>(Clip->Frames()); }
        void Advance(double frames);
        void AddTo(std::span<float> output, float finalGain);
    };

    float GainOf(MixerGroup group) const;

    mutable std::mutex _mutex;
    std::array<float, 3> _decibels{};
    std::vector<Voice> _voices;
    VoiceId _lastVoice = 0;
};
} // namespace Brackenvow
