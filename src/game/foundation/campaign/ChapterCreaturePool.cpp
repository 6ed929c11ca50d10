/*
 * Fills the pool with copies of one chapter's enemies, so the campaign's own creatures keep their
 * ids.
 */
#include "game/foundation/campaign/ChapterCreaturePool.h"

#include "base/Log.h"

namespace Brackenvow
{

void ChapterCreaturePool::OnChapterChanged()
{
    Creatures.clear();
    const auto& chapters = _chaptersContainer.Chapters;
    if (chapters.empty())
        return;

    // With three chapters, 5 becomes 2 and -1 becomes 0.
    ChapterNumber = std::clamp(ChapterNumber, 0, static_cast<int>(chapters.size()) - 1);
    for (const auto& mission : chapters[ChapterNumber]->Missions)
    {
        for (const AccountCreatureDtoWrapper& enemy : mission->EnemyCreatureInitializations)
        {
            AccountCreatureDtoWrapper& copy = Creatures.emplace_back(enemy.Copy());
            // An id already in the map wins over the new GUID, which keeps ids stable across
            // refills.
            copy.CreatureId = _relationToChapterCreatureId.try_emplace(enemy.CreatureId, NewGuid()).first->second;
            if (copy.CreatureRef)
                copy.CreatureRef->Id = copy.CreatureId;
        }
    }
}

} // namespace Brackenvow
