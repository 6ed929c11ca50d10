/*
 * Holds the sprite references for ability cards in four lists, each entry pairing an id with one
 * or two sprites. Icons and rarities are keyed by plain numbers, frames and descriptions by
 * creature type, yet the lookups take an int for all of them.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "game/foundation/data/AssetReference.h"
#include "shared-data/records/Enumerations.h"

namespace Brackenvow
{

struct CardIconVisualHolder
{
    int ID = 0;
    AssetReference<Sprite> Icon;
};
// Boost.Describe sees only the members named here, so a new field needs adding to this list too.
BOOST_DESCRIBE_STRUCT(CardIconVisualHolder, (), (ID, Icon))

struct CardFramesVisualHolder
{
    CreatureType ID{};
    AssetReference<Sprite> Frame;
    AssetReference<Sprite> InnerFrame;
};
BOOST_DESCRIBE_STRUCT(CardFramesVisualHolder, (), (ID, Frame, InnerFrame))

struct CardRarityVisualHolder
{
    int ID = 0;
    AssetReference<Sprite> Rarity;
};
BOOST_DESCRIBE_STRUCT(CardRarityVisualHolder, (), (ID, Rarity))

struct CardDescriptionVisualHolder
{
    CreatureType ID{};
    AssetReference<Sprite> Description;
};
BOOST_DESCRIBE_STRUCT(CardDescriptionVisualHolder, (), (ID, Description))

/// The pictures that ability cards are made of. Each lookup gives null for an unknown id.
struct CardVisualHolder
{
    SpritePtr GetIcon(int id) const;
    SpritePtr GetFrame(int id) const;
    SpritePtr GetInnerFrame(int id) const;
    SpritePtr GetRarity(int id) const;
    SpritePtr GetDescription(int id) const;

    std::vector<CardIconVisualHolder> CardIconVisuals;
    // One entry serves both GetFrame and GetInnerFrame.
    std::vector<CardFramesVisualHolder> CardFramesVisuals;
    std::vector<CardRarityVisualHolder> CardRarityVisuals;
    std::vector<CardDescriptionVisualHolder> CardDescriptionVisuals;
};
BOOST_DESCRIBE_STRUCT(CardVisualHolder, (),
                      (CardIconVisuals, CardFramesVisuals, CardRarityVisuals, CardDescriptionVisuals))

} // namespace Brackenvow
