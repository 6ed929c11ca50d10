/*
 * Checks MergeChapterProgress on a small campaign of two chapters with three missions each. Every
 * case turns rows of stars into account records, merges them and compares the campaign, written as
 * a short string, with the expected one. That string makes stars, locks and the current mission
 * visible together.
 */
#include "game/menus/chapters/ChapterProgress.h"

#include <gtest/gtest.h>

namespace Brackenvow::Testing
{
namespace
{

// Chapters are numbered from 0 and levels from 1, matching what Records produces. A merge changes
// the campaign it is given, so each case needs a new one.
ChaptersContainer TwoChaptersOfThree()
{
    ChaptersContainer campaign;
    for (std::uint16_t number = 0; number < 2; ++number)
    {
        auto& chapter = campaign.Chapters.emplace_back(std::make_shared<ChapterData>(ChapterData{.Number = number}));
        for (std::uint16_t level = 1; level <= 3; ++level)
            chapter->Missions.push_back(std::make_shared<MissionData>(MissionData{.Level = level}));
    }
    return campaign;
}

/// From the stars of each chapter's levels.
std::vector<AccountChapterDto> Records(const std::vector<std::vector<std::uint16_t>>& stars)
{
    std::vector<AccountChapterDto> records;
    for (const auto& levels : stars)
    {
        // Both numbers come from the size before the push: {{3, 2}} becomes chapter 0 with level 1
        // at 3 stars and level 2 at 2.
        AccountChapterDto record{.Number = static_cast<std::uint16_t>(records.size())};
        for (const std::uint16_t each : levels)
            record.Levels.push_back({.Level = static_cast<std::uint16_t>(record.Levels.size() + 1), .Stars = each});
        records.push_back(record);
    }
    return records;
}

/// A chapter's stars or "x" for its lock; then each mission's stars, ">" if it is current or "x" if it is locked.
std::string Describe(const ChaptersContainer& campaign)
{
    std::string text;
    for (const auto& chapter : campaign.Chapters)
    {
        text += (chapter->IsLocked ? "x" : std::to_string(chapter->Stars)) + "[";
        for (const auto& mission : chapter->Missions)
            text += mission->State == MissionState::Completed ? std::to_string(mission->Stars)
                    : mission->State == MissionState::Current ? ">"
                                                              : "x";
        text += "]";
    }
    return text;
}

TEST(ChapterProgress, ShowsWhatTheRecordsSayWhateverWasShownBefore)
{
    // A chapter shows its lowest mission's stars, at most 3, and 0 until it is finished: {4, 5, 4}
    // gives 3. A last level with 0 stars is still current, as in {3, 2, 0}, but one with stars
    // after it counts as completed, so {0, 3, 3} unlocks the next chapter.
    const std::pair<std::vector<std::vector<std::uint16_t>>, std::string> cases[] = {
        {{}, "0[>xx]x[xxx]"},
        {{{}}, "0[>xx]x[xxx]"},
        {{{3, 2}}, "0[32>]x[xxx]"},
        {{{3, 2, 0}}, "0[32>]x[xxx]"},
        {{{3, 2, 1}}, "1[321]0[>xx]"},
        {{{0, 3, 3}}, "0[033]0[>xx]"},
        {{{4, 5, 4}, {2}}, "3[454]0[2>x]"},
        {{{3, 3, 3}, {3, 2, 3}}, "3[333]2[323]"},
    };
    for (const auto& [stars, expected] : cases)
    {
        ChaptersContainer campaign = TwoChaptersOfThree();
        // Starts from a fully completed campaign, so the second merge must also take back stars
        // and unlocked chapters that its records lack.
        MergeChapterProgress(campaign, Records({{3, 3, 3}, {3, 3, 3}}));
        MergeChapterProgress(campaign, Records(stars));
        EXPECT_EQ(Describe(campaign), expected);
    }
}

} // namespace
} // namespace Brackenvow::Testing
