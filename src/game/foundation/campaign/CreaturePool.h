#pragma once

#include "game/foundation/campaign/ChaptersContainer.h"

#include <map>

namespace Brackenvow
{

/// Creatures to draw a daily mission's enemies from. For authoring only.
class CreaturePool
{
public:
    virtual ~CreaturePool() = default;

    /// `count` of them in a random order, or all of them as they stand if there are fewer.
    virtual std::vector<AccountCreatureDtoWrapper> GetRandomCreatures(int count) const;

    std::vector<AccountCreatureDtoWrapper> Creatures;
};

/// A pool of one chapter's enemies, under ids of its own.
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
