#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Brackenvow
{
/// A decoded sound. It never changes once made, and is shared by whoever plays it; any thread.
struct AudioClip
{
    std::string Name;
    int SampleRate = 44100;
    int Channels = 1;
    /// Frame after frame, with one sample for each of the one or two channels.
    std::vector<int16_t> Samples;

    size_t Frames() const { return Samples.size() / Channels; }

    /// In seconds.
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(SampleRate); }

    /// Reads a WAV or Ogg Vorbis file and names the clip after it. Throws an error that names the file.
    static AudioClip Load(const std::filesystem::path& file);
};
} // namespace Brackenvow
