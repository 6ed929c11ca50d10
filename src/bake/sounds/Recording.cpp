/*
 * Holds interleaved float samples and does the arithmetic on them, from mixing to the finished WAV
 * bytes. Times become frame counts in FramesIn, which are multiplied by Channels to index Samples.
 * Values may pass full scale while sounds are added; EncodeWav clamps them, so a caller that wants
 * no clipping scales with Amplify first.
 */
#include "bake/sounds/Recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace Brackenvow::Bake
{

std::size_t Recording::FramesIn(double seconds)
{
    return std::size_t(std::lround(std::max(0.0, seconds) * Rate));
}

// Channels must stay declared before Samples, since members are set in that order and the size
// uses it.
Recording::Recording(int channels, double seconds)
    : Channels(std::size_t(channels)), Samples(FramesIn(seconds) * Channels)
{}

void Recording::Mix(const Recording& other)
{
    for (std::size_t i = 0; i < std::min(Frames(), other.Frames()) * Channels; ++i)
    {
        const float* frame = &other.Samples[i / Channels * other.Channels];
        Samples[i] += std::accumulate(frame, frame + other.Channels, 0.0f) / float(other.Channels);
    }
}

void Recording::FadeOut(double seconds)
{
    // A fade longer than the recording covers the whole of it. The very last sample is multiplied
    // by 0.
    const std::size_t count = std::min(FramesIn(seconds), Frames()) * Channels;
    for (std::size_t fromEnd = 0; fromEnd < count; ++fromEnd)
        Samples[Samples.size() - 1 - fromEnd] *= float(fromEnd) / float(count);
}

void Recording::CloseLoop(double seconds)
{
    // A whole number of frames, so wrapped samples stay in their own channel. It must not be 0, as
    // the loop takes a remainder by it.
    const std::size_t length = FramesIn(seconds) * Channels;
    for (std::size_t i = length; i < Samples.size(); ++i)
        Samples[i % length] += Samples[i];
    Samples.resize(length);
}

float Recording::Peak() const
{
    float peak = 0;
    for (const float sample : Samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float Recording::Loudness() const
{
    const double energy = std::inner_product(Samples.begin(), Samples.end(), Samples.begin(), 0.0);
    return float(std::sqrt(energy / double(Samples.size())));
}

void Recording::Amplify(float gain)
{
    for (float& sample : Samples)
        sample *= gain;
}

std::string Recording::EncodeWav() const
{
    std::string wav;
    const auto put = [&](std::size_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte)
            wav += char(value >> 8 * byte & 0xFF);
    };
    const std::size_t dataSize = Samples.size() * 2;
    wav += "RIFF";
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples.
    put(36 + dataSize, 4);
    wav += "WAVEfmt ";
    put(16, 4); // The size of this chunk.
    put(1, 2);  // Integer samples.
    put(Channels, 2);
    put(Rate, 4);
    put(Rate * Channels * 2, 4); // Bytes a second.
    put(Channels * 2, 2);        // Bytes a frame.
    put(16, 2);                  // Bits a sample.
    wav += "data";
    put(dataSize, 4);
    // For example, -1 becomes -32767, which is 0x8001 and is written as 01 80.
    for (const float sample : Samples)
        put(std::uint16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)), 2);
    return wav;
}

} // namespace Brackenvow::Bake
