/*
 * Loads a sound file into memory as interleaved 16-bit samples in one or two channels. The
 * extension chooses between the two readers, which fill the same clip and report failure by
 * returning false; the loader turns that, or an empty result, into one exception.
 */
#include "engine/audio/AudioClip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL_audio.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace Brackenvow
{
namespace
{
bool ReadWav(const std::filesystem::path& file, AudioClip& clip)
{
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &data, &size))
        return false;
    // Takes ownership at once, so each return below frees the buffer.
    const std::unique_ptr<Uint8, void (*)(Uint8*)> bytes(data, SDL_FreeWAV);

    clip.SampleRate = spec.freq;
    // Mono stays mono; anything with more channels is mixed to two.
    clip.Channels = spec.channels == 1 ? 1 : 2;
    if (spec.format == AUDIO_S16SYS && spec.channels == clip.Channels)
    {
        // The converter would copy it twice more, which for a piece of music takes several frames.
        const auto* samples = reinterpret_cast<const int16_t*>(data);
        clip.Samples.assign(samples, samples + size / sizeof(int16_t));
        return true;
    }

    const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> converter(
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, clip.Channels, spec.freq),
        SDL_FreeAudioStream);
    // The flush makes the converter hand over what it still holds back; without it the end of the
    // sound could be missing from the count below.
    if (!converter || SDL_AudioStreamPut(converter.get(), data, static_cast<int>(size)) != 0 ||
        SDL_AudioStreamFlush(converter.get()) != 0)
        return false;

    // Counted in bytes, hence the division by the size of a sample.
    const int converted = SDL_AudioStreamAvailable(converter.get());
    clip.Samples.resize(converted / sizeof(int16_t));
    return SDL_AudioStreamGet(converter.get(), clip.Samples.data(), converted) == converted;
}

bool ReadOgg(const std::filesystem::path& file, AudioClip& clip)
{
    OggVorbis_File stream;
    if (ov_fopen(file.c_str(), &stream) != 0)
        return false;
    // Set up only once the file has opened; ov_clear also closes it.
    const std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> closer(&stream, ov_clear);

    clip.SampleRate = static_cast<int>(ov_info(&stream, -1)->rate);
    clip.Channels = ov_info(&stream, -1)->channels;
    std::array<int16_t, 4096> block;
    // More than two channels are not mixed down here: the loop is skipped and the read fails.
    while (clip.Channels <= 2)
    {
        // One call may return less than a full block. The result is in bytes, so 4096 means 2048
        // samples; zero is the end of the stream and a negative number an error.
        const long size = ov_read(&stream, reinterpret_cast<char*>(block.data()), sizeof block,
                                  SDL_BYTEORDER == SDL_BIG_ENDIAN, sizeof(int16_t), /*sgned=*/1, nullptr);
        if (size <= 0)
            return size == 0;
        clip.Samples.insert(clip.Samples.end(), block.begin(), block.begin() + size / sizeof(int16_t));
    }
    return false;
}
} // namespace

AudioClip AudioClip::Load(const std::filesystem::path& file)
{
    AudioClip clip{.Name = file.stem()};
    // Only the exact extension ".ogg" selects Vorbis; any other file is tried as WAV.
    const bool read = file.extension() == ".ogg" ? ReadOgg(file, clip) : ReadWav(file, clip);
    if (!read || clip.SampleRate <= 0 || clip.Frames() == 0)
        throw std::runtime_error("Cannot read the sound " + file.string());
    return clip;
}
} // namespace Brackenvow
