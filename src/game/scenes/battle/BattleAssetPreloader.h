#pragma once

#include "engine/assets/AssetCatalogue.h"

namespace Brackenvow
{

/// Loads on a worker what battles use at a moment's notice, so that no frame waits for a file, and keeps it loaded.
/// Nobody waits for it. The project scope owns it; main thread only.
class BattleAssetPreloader
{
public:
    explicit BattleAssetPreloader(AssetCatalogue catalogue) : _catalogue(std::move(catalogue)) {}

    /// Only the first call does anything.
    void Start();

private:
    AssetCatalogue _catalogue;
    std::optional<Task<std::vector<AssetHandle>>> _assets;
};

} // namespace Brackenvow
