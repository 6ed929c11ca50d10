#pragma once

#include "game/foundation/campaign/ChaptersContainer.h"
#include "game/foundation/campaign/CreaturePool.h"
#include <map>

namespace Brackenvow
{

/// A pool of one chapter's enemies, under ids of its own. For authoring only.
class ChapterCreaturePool final : public CreaturePool
{
public:
    explicit ChapterCreaturePool(const ChaptersContainer& chaptersContainer) : _chaptersContainer(chaptersContainer) {}

    /// Refills the pool from the chapter at `ChapterNumber`, which it first clamps. A creature keeps the id that it
    /// was given before.
    void OnChapterChanged();

    int ChapterNumber = 0;

private:
    const ChaptersContainer& _chaptersContainer;
    std::map<std::string, std::string> _relationToChapterCreatureId;
};

} // namespace Brackenvow
