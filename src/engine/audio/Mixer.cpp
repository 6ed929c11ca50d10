/*
 * Mixes the playing voices into stereo floats. `Play` and `Stop` only edit the list of voices;
 * `Mix` then moves each voice along, resamples it to the mixer's rate and drops those that have
 * ended. The public methods take the mutex and the private helpers count on it being held, as
 * locking it twice on one thread would hang.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace Brackenvow
{
namespace
{
// In the order of `MixerGroup`, because `GainOf` uses the group's number as the index into
// `_decibels`.
constexpr std::array<std::string_view, 3> Parameters = {"MasterVolume", "SFXVolume", "MusicVolume"};

// Gives the size of the table, 3, for a name that is not in it.
size_t IndexOf(std::string_view parameter)
{
    return std::ranges::find(Parameters, parameter) - Parameters.begin();
}

// 0 dB gives 1 and -20 dB gives 0.1. From -80 dB down it is exactly 0, not a faint 0.0001.
float ToGain(float decibels)
{
    return decibels > Mixer::SilenceDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

/// Bends the peaks of several loud sounds under the limit, where cutting them off would crackle.
float Limit(float sample)
{
    constexpr float Knee = 0.8f;
    const float excess = std::abs(sample) - Knee;
    // Up to 0.8 a sample is untouched. Above that tanh squeezes the excess into the last 0.2, so
    // 1.0 becomes about 0.95 and no sum passes 1.
    return excess <= 0 ? sample : std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
}
} // namespace

bool Mixer::SetParameter(std::string_view name, float decibels)
{
    const size_t index = IndexOf(name);
    if (index == Parameters.size())
        return false;
    const std::scoped_lock lock(_mutex);
    _decibels[index] = decibels;
    return true;
}

std::optional<float> Mixer::GetParameter(std::string_view name) const
{
    const size_t index = IndexOf(name);
    const std::scoped_lock lock(_mutex);
    return index < Parameters.size() ? std::optional(_decibels[index]) : std::nullopt;
}

Mixer::VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, MixerGroup group, bool loop)
{
    const std::scoped_lock lock(_mutex);
    ++_lastVoice;
    // An empty clip gets an id but no voice, so it counts as ended at once. This also keeps
    // `Advance` from wrapping a loop by a length of 0.
    if (clip && clip->Frames() > 0)
        _voices.push_back({_lastVoice, std::move(clip), group, loop, GainOf(group)});
    return _lastVoice;
}

void Mixer::Stop(VoiceId voice)
{
    const std::scoped_lock lock(_mutex);
    // The voice is only marked here. The next `Mix` fades it to nothing and removes it, though
    // `IsPlaying` already says false. An unknown or ended id does nothing.
    if (const auto found = std::ranges::find(_voices, voice, &Voice::Id); found != _voices.end())
        found->Stopping = true;
}

bool Mixer::IsPlaying(VoiceId voice) const
{
    const std::scoped_lock lock(_mutex);
    const auto found = std::ranges::find(_voices, voice, &Voice::Id);
    return found != _voices.end() && !found->HasEnded();
}

void Mixer::Mix(std::span<float> output)
{
    std::ranges::fill(output, 0.0f);
    const std::scoped_lock lock(_mutex);
    for (Voice& voice : _voices)
        voice.AddTo(output, voice.Stopping ? 0 : GainOf(voice.Group));
    // Must follow the loop above: a stopping voice counts as ended already, and would be cut off
    // without its fade.
    std::erase_if(_voices, [](const Voice& voice) { return voice.HasEnded(); });
    std::ranges::transform(output, output.begin(), Limit);
}

void Mixer::Skip(double seconds)
{
    const std::scoped_lock lock(_mutex);
    // Counted in the clip's own frames: half a second of a 22050 Hz clip is 11025 of them.
    for (Voice& voice : _voices)
        voice.Advance(seconds * voice.Clip->SampleRate);
    std::erase_if(_voices, [](const Voice& voice) { return voice.HasEnded(); });
}

float Mixer::GainOf(MixerGroup group) const
{
    const float master = ToGain(_decibels[static_cast<size_t>(MixerGroup::Master)]);
    // Gains multiply, so music at -20 dB under a master at -20 dB plays at 0.01.
    return group == MixerGroup::Master ? master : master * ToGain(_decibels[static_cast<size_t>(group)]);
}

void Mixer::Voice::Advance(double frames)
{
    Frame += frames;
    // Keeps the overshoot, so that a loop stays in time: in a clip of 100 frames, 100.5 wraps to
    // 0.5.
    if (const auto length = static_cast<double>(Clip->Frames()); Loop && Frame >= length)
        Frame = std::fmod(Frame, length);
}

void Mixer::Voice::AddTo(std::span<float> output, float finalGain)
{
    const size_t length = Clip->Frames();
    const size_t frames = output.size() / 2;
    // A 22050 Hz clip advances by 0.5, so each of its frames spans two of the output.
    const double step = static_cast<double>(Clip->SampleRate) / SampleRate;
    for (size_t i = 0; i < frames && Frame < static_cast<double>(length); ++i, Advance(step))
    {
        // The gain glides, so that neither a change of volume nor a stop clicks.
        const float gain = std::lerp(Gain, finalGain, static_cast<float>(i) / static_cast<float>(frames)) / 32768;
        const auto frame = static_cast<size_t>(Frame);
        // The last frame of a loop blends into the first; that of a single playing has no
        // successor and blends with itself.
        const size_t next = frame + 1 < length ? frame + 1 : Loop ? 0 : frame;
        const auto between = static_cast<float>(Frame - static_cast<double>(frame));
        for (int side = 0; side < 2; ++side)
        {
            // A mono clip gives channel 0 to both sides.
            const int channel = side % Clip->Channels;
            const float from = Clip->Samples[frame * Clip->Channels + channel];
            const float to = Clip->Samples[next * Clip->Channels + channel];
            output[2 * i + side] += (from + (to - from) * between) * gain;
        }
    }
    Gain = finalGain;
}
} // namespace Brackenvow
