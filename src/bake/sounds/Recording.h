#pragma once

#include <string>
#include <vector>

namespace Brackenvow::Bake
{

/// Sound while it is being made. Full scale is 1.
struct Recording
{
    /// Frames a second. The game keeps its sounds in memory, and the instruments have little above 16 kHz.
    static constexpr int Rate = 32000;

    static std::size_t FramesIn(double seconds);

    Recording(int channels, double seconds);

    std::size_t Frames() const { return Samples.size() / Channels; }

    /// Adds the other's channels, mixed down, to every channel of this one.
    void Mix(const Recording& other);
    void FadeOut(double seconds);
    /// Cuts it to that length and lays what rang on over the start, so that it repeats without a seam.
    void CloseLoop(double seconds);
    float Peak() const;
    /// The root of the mean square.
    float Loudness() const;
    void Amplify(float gain);

    /// As a 16-bit WAV file.
    std::string EncodeWav() const;

    std::size_t Channels;
    /// Frame after frame.
    std::vector<float> Samples;
};

} // namespace Brackenvow::Bake
