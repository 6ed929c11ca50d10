/*
 * Finds missions and chapters by the number they carry, not by their position, walking each list
 * from the front so that the first of any duplicates wins.
 */
#include "game/foundation/campaign/ChaptersContainer.h"

#include <algorithm>

namespace Brackenvow
{

std::shared_ptr<MissionData> ChapterData::FindMission(int level) const
{
    const auto mission = std::ranges::find(Missions, level, &MissionData::Level);
    return mission == Missions.end() ? nullptr : *mission;
}

std::shared_ptr<ChapterData> ChaptersContainer::FindChapter(int number) const
{
    const auto chapter = std::ranges::find(Chapters, number, &ChapterData::Number);
    return chapter == Chapters.end() ? nullptr : *chapter;
}

} // namespace Brackenvow
