#pragma once

#include "game/foundation/assets/IAssetCache.h"
#include "game/foundation/assets/IAssetProvider.h"
#include "game/foundation/logging/ICustomLogger.h"

namespace Brackenvow
{

/// The provider of one scope, which owns it. Disposing it cancels the loads that are under way.
class AssetProvider final : public IAssetProvider, public IInitializable
{
public:
    AssetProvider(IAssetCache& cache, AssetCatalogue catalogue, ICustomLogger& logger);

    /// Whether any provider has brought the catalogue up to date yet.
    static bool IsInitialized();

    void Initialize() override;
    void Dispose() override;

    void ReleaseAsset(const std::string& path) override { _cache.ReleaseAsset(path); }
    Task<> PreloadAssets(std::vector<std::string> paths, bool fromResources, CancellationToken token = {}) override;

private:
    AssetHandle GetResource(const std::string& path, Kind kind) override;
    Collection GetResources(const std::string& path, Kind kind) override;
    Task<AssetHandle> LoadAddressable(std::string path, Kind kind, CancellationToken token) override;
    Task<Collection> LoadAddressables(std::string label, Kind kind, CancellationToken token) override;
    Task<std::vector<AssetLocation>> FindLocations(std::string label, Kind kind, CancellationToken token) override;

    /// The cached asset, with one more user counted. One of another type is no hit.
    AssetHandle UseCached(const std::string& path, bool (*holds)(const AssetHandle&));
    std::shared_ptr<const Collection> UseCachedCollection(const std::string& path);
    Task<AssetHandle> LoadOnWorker(std::string key, Kind kind, CancellationToken token) const;

    IAssetCache& _cache;
    AssetCatalogue _catalogue;
    ICustomLogger& _logger;
    CancellationSource _disposeCts;
    Task<> _initialization;
};

} // namespace Brackenvow
