#pragma once

#include "game/services/sign-in/CreaturePreloaders.h"

namespace Brackenvow
{

class AssetProvider;
struct PartToBoneData;

/// Loads and holds how parts and effects attach to the rigs. The project scope owns it. Main thread only.
class CreatureGeneratorDataProvider final : public ICreatureDataPreloader
{
public:
    explicit CreatureGeneratorDataProvider(AssetProvider& assetProvider) : _assetProvider(assetProvider) {}

    /// Must have ended before a creature is assembled.
    Task<> Preload() override;

    /// Empty until it has been loaded.
    const PartToBoneData& GetPartToBoneData() const;

private:
    AssetProvider& _assetProvider;
    std::shared_ptr<const PartToBoneData> _partToBoneData;
};

} // namespace Brackenvow
