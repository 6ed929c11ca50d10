#include "engine/audio/AudioDevice.h"

#include "base/Log.h"

#include <SDL.h>
#include <dlfcn.h>

namespace Brackenvow
{
namespace
{
void IgnoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

/// Where there is no sound card, the Linux sound library that SDL loads writes a screenful of its own errors to the
/// terminal before SDL gives up. The one warning below says all that the player needs, so those are turned off.
void QuietenSoundLibrary()
{
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (const auto setHandler =
            library ? reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")) : nullptr)
        setHandler(IgnoreSoundLibraryError);
}
} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Mixer& mixer)
{
    SDL_AudioSpec spec{};
    spec.freq = Mixer::SampleRate;
    spec.format = AUDIO_F32SYS;
    spec.channels = 2;
    spec.samples = 1024;
    spec.userdata = &mixer;
    spec.callback = [](void* source, Uint8* bytes, int size) {
        static_cast<Mixer*>(source)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };

    QuietenSoundLibrary();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const SDL_AudioDeviceID id = started ? SDL_OpenAudioDevice(nullptr, 0, &spec, nullptr, 0) : 0;
    if (id == 0)
    {
        Log::Warning(std::string("No audio device, so the game runs silent: ") + SDL_GetError());
        if (started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(id, 0);
    return std::unique_ptr<AudioDevice>(new AudioDevice(id));
}

AudioDevice::~AudioDevice()
{
    SDL_CloseAudioDevice(_id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
} // namespace Brackenvow
