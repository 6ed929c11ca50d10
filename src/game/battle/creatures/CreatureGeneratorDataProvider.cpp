/*
 * Fetches the bone data once and hands out an empty set until it is there.
 */
#include "game/battle/creatures/CreatureGeneratorDataProvider.h"

#include "game/foundation/assets/AssetProvider.h"
#include "game/foundation/data/PartToBoneData.h"

namespace Brackenvow
{

Task<> CreatureGeneratorDataProvider::Preload()
{
    if (!_partToBoneData)
        _partToBoneData = co_await _assetProvider.GetAddressable<PartToBoneData>("PartBoneData");
}

const PartToBoneData& CreatureGeneratorDataProvider::GetPartToBoneData() const
{
    // Static, so the returned reference stays valid. One taken before loading keeps showing the
    // empty data.
    static const PartToBoneData empty;
    return _partToBoneData ? *_partToBoneData : empty;
}

} // namespace Brackenvow
