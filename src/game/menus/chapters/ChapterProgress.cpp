/*
 * Rebuilds the lock, mission and star state of the whole campaign from an account's records.
 * `MergeChapterProgress` first resets every chapter and opens the first, then merges the records
 * in the campaign's order. Merging one chapter can open the next, so the reset has to be finished
 * before any merge begins.
 */
#include "game/menus/chapters/ChapterProgress.h"

namespace Brackenvow
{

namespace
{

constexpr int MaxStars = 3;

// Makes the first mission current; `Merge` may then mark that mission completed.
void Open(ChapterData& chapter)
{
    chapter.IsLocked = false;
    if (!chapter.Missions.empty())
        chapter.Missions.front()->State = MissionState::Current;
}

void Forget(ChapterData& chapter)
{
    chapter.IsLocked = true;
    chapter.Stars = 0;
    for (const auto& mission : chapter.Missions)
    {
        mission->State = MissionState::Locked;
        mission->Stars = 0;
    }
}

void Merge(ChaptersContainer& campaign, ChapterData& chapter, const AccountChapterDto& record)
{
    Open(chapter);
    const MissionData* lastCompleted = nullptr;
    for (const auto& mission : chapter.Missions)
    {
        const auto level = std::ranges::find(record.Levels, mission->Level, &AccountChapterLevelDto::Level);
        if (level == record.Levels.end())
            continue;
        mission->Stars = level->Stars;
        // A record is enough to complete any mission but the last, which also needs a star. In a
        // chapter of three, a third mission recorded with 0 stars stays current.
        const bool isCompleted = mission != chapter.Missions.back() || level->Stars > 0;
        mission->State = isCompleted ? MissionState::Completed : MissionState::Current;
        if (isCompleted)
            lastCompleted = mission.get();
    }

    if (lastCompleted)
    {
        // The mission after the last completed one becomes current. With levels 1 to 3 and records
        // for 1 and 2, that is 3; once 3 is completed no level 4 is found, and the next chapter
        // opens instead.
        if (const auto nextMission = chapter.FindMission(lastCompleted->Level + 1))
            nextMission->State = MissionState::Current;
        else if (const auto nextChapter = campaign.FindChapter(chapter.Number + 1))
            Open(*nextChapter);
    }
    // Comes last, because the calculation reads the states and stars set above.
    chapter.Stars = CalculateChapterStars(chapter);
}

} // namespace

void MergeChapterProgress(ChaptersContainer& campaign, const std::vector<AccountChapterDto>& records)
{
    // The campaign outlives a sign-out, so it may still hold another account's progress.
    for (const auto& chapter : campaign.Chapters)
        Forget(*chapter);
    // With no records at all, this leaves the first chapter open and its first mission current.
    if (!campaign.Chapters.empty())
        Open(*campaign.Chapters.front());

    for (const auto& chapter : campaign.Chapters)
    {
        const auto record = std::ranges::find(records, chapter->Number, &AccountChapterDto::Number);
        if (record != records.end())
            Merge(campaign, *chapter, *record);
    }
}

int CalculateChapterStars(const ChapterData& chapter)
{
    if (chapter.Missions.empty() || chapter.Missions.back()->State != MissionState::Completed)
        return 0;
    // Starts from the maximum and takes the minimum: missions with 3, 2 and 3 stars give 2, and
    // one without a record brings the result to 0.
    int stars = MaxStars;
    for (const auto& mission : chapter.Missions)
        stars = std::min<int>(stars, mission->Stars);
    return stars;
}

} // namespace Brackenvow
