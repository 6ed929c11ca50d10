#pragma once

#include "game/foundation/data/CreaturePrefabsHolder.h"
#include "game/foundation/data/TemplateLibrary.h"

// The templates of what a battle puts into the world.
namespace Brackenvow
{

struct PlayerWorldItemsHolder
{
    CreaturePrefabsHolder CreaturePrefabs;
    /// The bar above a creature.
    TemplateLink WorldUiPrefab;
};
BOOST_DESCRIBE_STRUCT(PlayerWorldItemsHolder, (), (CreaturePrefabs, WorldUiPrefab))

} // namespace Brackenvow
