/*
 * Answers each picture lookup for a card by searching one of four entry lists for the id and
 * taking the chosen sprite field of the match. Every getter goes through one helper.
 */
#include "game/foundation/data/CardVisualHolder.h"

namespace Brackenvow
{

namespace
{

template <class Entry>
SpritePtr FindSprite(const std::vector<Entry>& entries, int id, AssetReference<Sprite> Entry::* sprite)
{
    // Casting to the type of the entry's own ID lets one template serve lists keyed by int and by
    // CreatureType.
    return FindAsset(entries, &Entry::ID, static_cast<decltype(Entry::ID)>(id), sprite);
}

} // namespace

SpritePtr CardVisualHolder::GetIcon(int id) const
{
    return FindSprite(CardIconVisuals, id, &CardIconVisualHolder::Icon);
}

SpritePtr CardVisualHolder::GetFrame(int id) const
{
    return FindSprite(CardFramesVisuals, id, &CardFramesVisualHolder::Frame);
}

SpritePtr CardVisualHolder::GetInnerFrame(int id) const
{
    return FindSprite(CardFramesVisuals, id, &CardFramesVisualHolder::InnerFrame);
}

SpritePtr CardVisualHolder::GetRarity(int id) const
{
    return FindSprite(CardRarityVisuals, id, &CardRarityVisualHolder::Rarity);
}

SpritePtr CardVisualHolder::GetDescription(int id) const
{
    return FindSprite(CardDescriptionVisuals, id, &CardDescriptionVisualHolder::Description);
}

} // namespace Brackenvow
