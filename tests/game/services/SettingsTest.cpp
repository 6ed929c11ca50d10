/*
 * Checks the sound, graphics and vibration settings through their effect on the mixer, the
 * renderer and the stored preferences. Values are kept under "default:" for the device and
 * separately for a user, and the tests move between the two by signing in and restarting.
 */
#include "ServicesTest.h"

#include "engine/render/RenderSystem.h"
#include "game/services/settings/AudioService.h"
#include "game/services/settings/GraphicService.h"
#include "game/services/settings/VibrationService.h"

namespace Brackenvow::Testing
{
namespace
{

using Settings = ServicesTest;

TEST_F(Settings, VolumesAreLinearInDecibelsAndSilentBelowATenth)
{
    // From 0.1 to 1 the level is 20 * volume - 20, so 0.5 gives -10. Below 0.1 it drops to -80,
    // and above 1 it stays at 0, while the preference keeps the 1.5 as given.
    for (const auto& [volume, decibels] : {std::pair(0.05f, -80.f), {0.1f, -18.f}, {0.5f, -10.f}, {1.5f, 0.f}})
    {
        Get<AudioService>().SetSfxVolume(volume);
        EXPECT_EQ(Get<Audio>().GetMixer().GetParameter("SFXVolume"), decibels);
        EXPECT_EQ(Get<Preferences>().GetFloat("default:sfxVolumePercent"), volume);
    }
}

TEST_F(Settings, AreTheDevicesUntilASignInAndTheUsersFromThenOn)
{
    const auto current = [this] {
        return std::tuple(Get<AudioService>().Volume(AudioChannel::Music), Get<GraphicService>().GraphicSetting(),
                          Get<VibrationService>().IsVibrationEnabled());
    };
    const auto change = [this](float music, int quality) {
        Get<AudioService>().SetMusicVolume(music);
        Get<GraphicService>().SetGraphicSettings(quality);
        Get<VibrationService>().SetVibrationEnabled(false);
    };

    change(0.2f, 0);
    SignIn();
    EXPECT_EQ(current(), std::tuple(1.f, 1, true));
    EXPECT_EQ(Get<Preferences>().GetInt("default:graphic", -1), 0);

    change(0.5f, 2);
    Get<Preferences>().SetInt("default:graphic", 7);
    Get<Preferences>().Save();
    Restart();
    // Nobody is signed in yet, so the device's values apply. Music is 0.5 and no longer 0.2: the
    // user's change reached the device's value too.
    EXPECT_EQ(current(), std::tuple(0.5f, 1, false)) << "A level that does not exist gives the default";
    SignIn();
    EXPECT_EQ(current(), std::tuple(0.5f, 2, false));
    EXPECT_EQ(Get<RenderSystem>().Quality.Edges, QualitySettings::Smoothing::Multisampled);
}

TEST_F(Settings, SoundsShareAPoolOfSources)
{
    AudioService& audio = Get<AudioService>();
    // Each round starts two sounds together and lets them end, so the second round can reuse both
    // sources: four starts, two children.
    for (int round = 0; round < 2; ++round)
    {
        audio.PlayOneShot("match_found", AudioChannel::Sfx);
        audio.PlayOneShot("match_found", AudioChannel::Master);
        Game.Engine().Run(5);
    }
    audio.PlayOneShot("yodel", AudioChannel::Sfx);

    EXPECT_EQ(Sounds.size(), 4u);
    EXPECT_EQ(audio.GetObject().Children().size(), 2u);
    EXPECT_EQ(Game.Logged.Count("Clip yodel not found!"), 1);
}

} // namespace
} // namespace Brackenvow::Testing
