/*
 * Checks the mixer by comparing the samples it produces, and the parts around it by their state,
 * messages and errors. Clips are built in memory from 16-bit samples, and Mix pulls a chosen
 * number of stereo frames, so no sound card is needed. The device test makes opening fail on
 * purpose, and the source test shows that playback keeps time with the game even so.
 */
#include "engine/audio/Audio.h"

#include "common/LogCapture.h"
#include "common/Paths.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Brackenvow
{
namespace
{

using namespace testing;

std::shared_ptr<const AudioClip> Clip(std::vector<int16_t> samples, int rate = Mixer::SampleRate, int channels = 1)
{
    return std::make_shared<AudioClip>("clip", rate, channels, std::move(samples));
}

// A frame is two floats, left and right. The buffer starts out filled with 9, so a sample the
// mixer leaves unwritten shows up in the comparison.
std::vector<float> Mix(Mixer& mixer, size_t frames)
{
    std::vector<float> output(2 * frames, 9);
    mixer.Mix(output);
    return output;
}

auto Sounds(std::vector<float> samples)
{
    return Pointwise(FloatNear(0.001f), std::move(samples));
}

TEST(AudioDevice, WithoutASoundCardOnlyTheGameSaysSo)
{
    // A sound library configured with no card at all fails as a machine without one does.
    const Testing::TemporaryDirectory folder;
    std::ofstream(folder.Path() / "no-cards.conf") << "";
    // The sound library reads these variables when the device is opened, so they are set before
    // Open. They belong to the whole process and are removed again before the checks.
    setenv("ALSA_CONFIG_PATH", (folder.Path() / "no-cards.conf").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    const Testing::LogCapture log;
    Mixer mixer;
    // The library prints its complaints straight to the standard error stream, past the game's
    // log, so that stream is captured separately.
    testing::internal::CaptureStderr();
    const std::unique_ptr<AudioDevice> device = AudioDevice::Open(mixer);
    const std::string terminal = testing::internal::GetCapturedStderr();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("ALSA_CONFIG_PATH");

    EXPECT_EQ(device, nullptr);
    EXPECT_THAT(terminal, Not(HasSubstr("ALSA lib")));
    EXPECT_EQ(log.Count("No audio device, so the game runs silent"), 1);
}

TEST(Mixer, GroupsFeedTheMaster)
{
    const struct
    {
        MixerGroup Group;
        // What a sample of 16384, which is 0.5, comes out as. Master at -6.0206 dB halves it to
        // 0.25. Sfx at -20 dB passes a tenth on to the master: 0.5 * 0.1 * 0.5 = 0.025. Music at
        // -80 dB is silent within the tolerance.
        float Level;
    } cases[] = {{MixerGroup::Master, 0.25f}, {MixerGroup::Sfx, 0.025f}, {MixerGroup::Music, 0}};
    for (const auto& [group, level] : cases)
    {
        Mixer mixer;
        mixer.SetParameter("MasterVolume", -6.0206f);
        mixer.SetParameter("SFXVolume", -20);
        mixer.SetParameter("MusicVolume", -80);
        mixer.Play(Clip({16384, -16384}, Mixer::SampleRate, 2), group, false);
        // The clip has a single stereo frame, so the second frame is silence.
        EXPECT_THAT(Mix(mixer, 2), Sounds({level, -level, 0, 0}));
    }
}

TEST(Mixer, ResamplesAcrossTheLoopFadesOutAndNeverOverloads)
{
    Mixer mixer;
    const auto voice = mixer.Play(Clip({16384, 0}, Mixer::SampleRate / 2), MixerGroup::Music, true);
    // At half the mixer's rate each sample lasts two frames, and the frame between is
    // interpolated: 0.5, 0.25, 0. The last 0.25 lies between the clip's end and its beginning, so
    // the loop has no step in it.
    EXPECT_THAT(Mix(mixer, 4), Sounds({0.5f, 0.5f, 0.25f, 0.25f, 0, 0, 0.25f, 0.25f}));
    mixer.Stop(voice);
    // Stopping fades instead of cutting off. The looped signal would be 0.5 and 0.25; the gain is
    // 1 for the first frame, 0.5 for the second, and then 0.
    EXPECT_THAT(Mix(mixer, 2), Sounds({0.5f, 0.5f, 0.125f, 0.125f}));
    EXPECT_THAT(Mix(mixer, 1), Sounds({0, 0}));

    for (int i = 0; i < 4; ++i)
        mixer.Play(Clip({32767}), MixerGroup::Sfx, false);
    // Four voices near full scale add up to almost 4, which has to be held at 1 at most while
    // staying loud.
    EXPECT_THAT(Mix(mixer, 1), Each(AllOf(Gt(0.9f), Le(1))));
}

TEST(AudioSource, TakesItsTimeWithoutALoudspeaker)
{
    Testing::TestEngine game;
    auto& source = game.GetWorld().ActiveScene().CreateObject("Sound").AddComponent<AudioSource>();
    // 500 samples at 1000 a second last 0.5 seconds, so the clip is still playing after 0.4 and
    // over after 0.6.
    source.Clip = Clip(std::vector<int16_t>(500), 1000);
    source.PlayOneShot(source.Clip);
    game.Run(0.4);
    EXPECT_TRUE(source.IsPlaying());
    game.Run(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.Loop = true;
    source.Play();
    // Four times the clip's length, so only a looping source can still be playing.
    game.Run(2);
    EXPECT_TRUE(source.IsPlaying());
    source.GetObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioClip, ReadsWavAndNamesADamagedFile)
{
    using namespace std::string_view_literals;
    const Testing::TemporaryDirectory folder;
    // Four eight-bit samples at 8000 a second.
    std::ofstream(folder.Path() / "tap.wav")
        << "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"
           "data\4\0\0\0\x80\xc0\x80\x40"sv;
    const AudioClip clip = AudioClip::Load(folder.Path() / "tap.wav");
    EXPECT_EQ(clip.Name, "tap");
    // 4 samples / 8000 a second = 0.0005 seconds.
    EXPECT_FLOAT_EQ(clip.Length(), 0.0005f);
    EXPECT_THAT(clip.Samples, Pointwise(FloatNear(2), {0, 16384, 0, -16384}));

    for (const char* name : {"bad.wav", "bad.ogg"})
    {
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before it is loaded.
        std::ofstream(folder.Path() / name) << "RIFF";
        EXPECT_THAT([&] { AudioClip::Load(folder.Path() / name); }, ThrowsMessage<std::runtime_error>(HasSubstr(name)));
    }
}

} // namespace
} // namespace Brackenvow
