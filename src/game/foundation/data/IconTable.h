#pragma once

#include "engine/render/Sprite.h"
#include "game/foundation/data/AssetReference.h"

namespace Brackenvow
{

template <class Key>
struct IconVisualHolder
{
    Key Id{};
    AssetReference<Sprite> Icon;

    BOOST_DESCRIBE_CLASS(IconVisualHolder, (), (Id, Icon), (), ())
};

/// Icons by id.
template <class Key>
struct IconTable
{
    /// Null for an unknown id.
    SpritePtr GetIcon(const Key& id) const
    {
        return FindAsset(IconVisuals, &IconVisualHolder<Key>::Id, id, &IconVisualHolder<Key>::Icon);
    }

    std::vector<IconVisualHolder<Key>> IconVisuals;

    BOOST_DESCRIBE_CLASS(IconTable, (), (IconVisuals), (), ())
};

/// Currencies, ranks, potions, creature types, chapters and places.
using IconsData = IconTable<std::string>;

/// The icons of lasting effects, by their definition's `Icon`.
using EffectorsIconsData = IconTable<int>;

} // namespace Brackenvow
