/*
 * Draws creatures by giving each a random sort key and taking the first ones in key order, so no
 * pool entry is drawn twice.
 */
#include "game/foundation/campaign/CreaturePool.h"

#include "base/Log.h"
#include "game/foundation/services/RandomService.h"
#include <algorithm>

namespace Brackenvow
{

std::vector<AccountCreatureDtoWrapper> CreaturePool::GetRandomCreatures(int count) const
{
    if (Creatures.empty())
        Log::Error("CreaturePool is empty!");
    if (std::ssize(Creatures) < count)
        return Creatures;

    RandomService random;
    // A multimap, because keys may repeat; a plain map would drop creatures whose key was already
    // taken.
    std::multimap<int, const AccountCreatureDtoWrapper*> shuffled;
    for (const AccountCreatureDtoWrapper& creature : Creatures)
        shuffled.emplace(random.Next(0, 100), &creature);

    std::vector<AccountCreatureDtoWrapper> drawn;
    for (auto entry = shuffled.begin(); std::ssize(drawn) < count; ++entry)
        drawn.push_back(*entry->second);
    return drawn;
}

} // namespace Brackenvow
