/*
 * Loads the clips of the sound and music folders and tests their raw samples: peak level for both,
 * quiet ends for sounds, and length and a smooth loop for music.
 */
#include "common/Paths.h"
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Brackenvow
{
namespace
{

std::vector<AudioClip> ClipsIn(const char* folder)
{
    std::vector<AudioClip> clips;
    for (const auto& file : std::filesystem::directory_iterator(Testing::ContentDirectory() / folder))
        clips.push_back(AudioClip::Load(file));
    EXPECT_FALSE(clips.empty());
    return clips;
}

void ExpectAudibleWithHeadroom(const AudioClip& clip)
{
    const auto [lowest, highest] = std::ranges::minmax(clip.Samples);
    // Samples from -9000 to 6000 give a peak of 9000 / 32767, about 0.27.
    const float peak = float(std::max<int>(-lowest, highest)) / INT16_MAX;
    EXPECT_GT(peak, 0.05f);
    EXPECT_LT(peak, 0.55f);
}

TEST(Sounds, HaveHeadroomAndStartAndEndInSilence)
{
    for (const AudioClip& clip : ClipsIn("sounds"))
    {
        SCOPED_TRACE(clip.Name);
        ExpectAudibleWithHeadroom(clip);
        EXPECT_LT(std::abs(clip.Samples.front()), 30);
        EXPECT_LT(std::abs(clip.Samples.back()), 30);
    }
}

TEST(Tunes, LastHalfAMinuteAndLoopWithNoClickOrGap)
{
    for (const AudioClip& clip : ClipsIn("music"))
    {
        SCOPED_TRACE(clip.Name);
        ExpectAudibleWithHeadroom(clip);
        EXPECT_GE(clip.Length(), 30);

        // The left channel, counted from the seam. A click is a sharper bend than any in the moments before it.
        const int frames = int(clip.Frames());
        const auto at = [&](int frame) { return int(clip.Samples[(frame + frames) % frames * clip.Channels]); };
        const auto bend = [&](int frame) { return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1)); };
        int sharpest = 0;
        int loudest = 0;
        // Frame -1 is the last frame and 0 the first, by the wrap in at. The loop covers the final
        // fiftieth of a second and stops at -2, whose bend still ends at frame -1; bend(-1) and
        // bend(0) are those that reach over the seam.
        for (int frame = -clip.SampleRate / 50; frame < -1; ++frame)
        {
            sharpest = std::max(sharpest, bend(frame));
            loudest = std::max(loudest, std::abs(at(frame)));
        }
        EXPECT_LE(std::max(bend(-1), bend(0)), sharpest);
        EXPECT_GT(loudest, 100);
    }
}

} // namespace
} // namespace Brackenvow
