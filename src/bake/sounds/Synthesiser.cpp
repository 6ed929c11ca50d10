/*
 * Renders voices by adding them sample by sample into a one-channel recording. Synthesise checks
 * the pitches, then calls Sound for each repeat of a voice with its own delay and detuning. Sound
 * works out pitch and gain for each moment and asks an Oscillator for the wave. One generator with
 * the default seed feeds scatter, detuning and noise in turn, so the output is repeatable, but
 * changing one voice can alter the random values that later voices get.
 */
#include "bake/sounds/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Brackenvow::Bake
{

namespace
{

constexpr float Turn = 2 * std::numbers::pi_v<float>;
// 14400 Hz, short of the 16000 Hz that this rate can carry. The tangent in BandOfNoise grows
// without bound towards that limit.
constexpr float HighestPitch = Recording::Rate * 0.45f;
/// The overtones of a saw wave; few, so that it stays soft.
constexpr int SawHarmonics = 12;

// Above 0 and up to 1, since this generator never returns 0.
float Chance(std::minstd_rand& random)
{
    return float(random()) / float(std::minstd_rand::max());
}

/// Makes one sample after another of a waveform whose pitch may change as it goes.
class Oscillator
{
public:
    Oscillator(const Voice& voice, std::minstd_rand& random) : _voice(voice), _random(random) {}

    float Next(float pitch)
    {
        // Adding up the phase, rather than computing it from the time, keeps the wave unbroken
        // when the pitch changes.
        _phase = std::fmod(_phase + pitch / Recording::Rate, 1.0f);
        switch (_voice.Wave)
        {
        case Waveform::Sine:
            return std::sin(Turn * _phase);
        case Waveform::Triangle:
            // The arcsine lies within a quarter turn either way, so this scales it to -1 to 1.
            return std::asin(std::sin(Turn * _phase)) * 4 / Turn;
        case Waveform::Saw:
            return Saw(pitch);
        case Waveform::Noise:
            return BandOfNoise(pitch);
        }
        return 0;
    }

private:
    float Saw(float pitch) const
    {
        float sum = 0;
        // Overtones that would fold back as false tones are left out: at 2000 Hz it stops after
        // the seventh, 14000 Hz.
        for (float harmonic = 1; harmonic <= SawHarmonics && harmonic * pitch < HighestPitch; ++harmonic)
            sum += std::sin(Turn * _phase * harmonic) / harmonic;
        return sum * 0.6f;
    }

    /// A state-variable filter, in the form that stays stable while it is swept.
    float BandOfNoise(float pitch)
    {
        const float step = std::tan(Turn / 2 * pitch / Recording::Rate);
        const float input = Chance(_random) * 2 - 1;
        // Needs both states from the previous sample, so it comes before either is updated.
        const float band = (_band + step * (input - _low)) / (1 + step * (step + 1 / _voice.Resonance));
        _low += 2 * step * band;
        _band = 2 * band - _band;
        // A lower or narrower band lets less through; make it about as loud as a tone.
        return band * 0.7f / std::sqrt(step * _voice.Resonance);
    }

    const Voice& _voice;
    std::minstd_rand& _random;
    float _phase = 0;
    float _band = 0;
    float _low = 0;
};

// Glides evenly in octaves: halfway from 200 to 800 Hz is 400, not 500. The stops must be above 0
// and there must be at least one, which Synthesise checks.
float PitchAt(const std::vector<float>& stops, float share)
{
    const float place = share * float(stops.size() - 1);
    const auto before = std::size_t(place);
    // With a single stop, or at the last one, the next stop is the same one and the pitch holds.
    const float next = stops[std::min(before + 1, stops.size() - 1)];
    return stops[before] * std::pow(next / stops[before], place - float(before));
}

float EnvelopeAt(const Voice& voice, float time)
{
    // An attack of 0 skips this division, and one as long as the voice never reaches the division
    // below.
    if (time < voice.Attack)
        return time / voice.Attack;
    return std::pow((voice.Length - time) / (voice.Length - voice.Attack), voice.Decay);
}

void Sound(const Voice& voice, float start, float transposition, std::minstd_rand& random, Recording& recording)
{
    Oscillator oscillator(voice, random);
    const std::size_t first = Recording::FramesIn(start);
    // A voice that runs past the end of the recording is cut there.
    for (std::size_t i = 0; i < Recording::FramesIn(voice.Length) && first + i < recording.Frames(); ++i)
    {
        const float time = float(i) / Recording::Rate;
        const float wobble = std::sin(Turn * voice.Wobble * time);
        const float pitch = PitchAt(*voice.Pitch, time / voice.Length) * transposition * (1 + voice.Vibrato * wobble);
        // Tremolo only takes loudness away: at 0.5 the gain moves between full and half.
        const float gain = voice.Gain * EnvelopeAt(voice, time) * (1 - voice.Tremolo * (1 + wobble) / 2);
        recording.Samples[first + i] += gain * oscillator.Next(std::clamp(pitch, 1.0f, HighestPitch));
    }
}

} // namespace

Recording Synthesise(std::span<const Voice> voices, double seconds)
{
    Recording recording(1, seconds);
    std::minstd_rand random;
    for (const Voice& voice : voices)
    {
        if (voice.Pitch->empty() || std::ranges::min(*voice.Pitch) <= 0)
            voice.Pitch.Fail("a voice needs one pitch or more, all above 0");
        for (int index = 0; index < voice.Count; ++index)
        {
            // Each repeat gets its own slot. With a Count of 4 and a Scatter of 1, index 2 starts
            // between 0.5 and 0.75 seconds late.
            const float delay = index == 0 ? 0 : voice.Scatter * (float(index) + Chance(random)) / float(voice.Count);
            // A Detune of 1 gives factors from a half to 2.
            const float transposition = std::exp2(voice.Detune * (Chance(random) * 2 - 1));
            Sound(voice, voice.Start + delay, transposition, random, recording);
        }
    }
    return recording;
}

} // namespace Brackenvow::Bake
