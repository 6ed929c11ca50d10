#pragma once

#include "engine/render/Sprite.h"
#include "game/foundation/data/AssetReference.h"
#include "game/foundation/data/TemplateLibrary.h"
#include "shared-data/records/Enumerations.h"

namespace Brackenvow
{

/// The shell of each kind of creature, and its icon.
struct CreatureModel
{
    CreatureType ModelID{};
    /// The shell into which the creature's parts are assembled.
    TemplateLink Prefab;
    AssetReference<Sprite> Icon;
};
BOOST_DESCRIBE_STRUCT(CreatureModel, (), (ModelID, Prefab, Icon))

struct CreaturePrefabsHolder
{
    /// Empty for an unknown id.
    TemplateLink GetPrefab(int modelId) const
    {
        const auto* model = FindEntry(CreaturePrefabs, &CreatureModel::ModelID, static_cast<CreatureType>(modelId));
        return model ? model->Prefab : TemplateLink();
    }

    std::vector<CreatureModel> CreaturePrefabs;
};
BOOST_DESCRIBE_STRUCT(CreaturePrefabsHolder, (), (CreaturePrefabs))

} // namespace Brackenvow
