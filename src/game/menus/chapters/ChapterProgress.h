#pragma once

#include "game/foundation/campaign/ChaptersContainer.h"
#include "shared-data/records/AccountRecords.h"

namespace Brackenvow
{

/// Writes an account's progress into the campaign: what is locked, which mission is next, and the stars.
void MergeChapterProgress(ChaptersContainer& campaign, const std::vector<AccountChapterDto>& records);

/// The stars of its worst mission, at most 3; none until the last mission is completed.
int CalculateChapterStars(const ChapterData& chapter);

} // namespace Brackenvow
