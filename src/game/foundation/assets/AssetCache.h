#pragma once

#include "engine/assets/AssetCatalogue.h"
#include "game/foundation/assets/IAssetCache.h"
#include "game/foundation/logging/ICustomLogger.h"

namespace Brackenvow
{

/// The cache of one scope, which owns it. Disposing it lets go of everything, whatever the counts.
class AssetCache final : public IAssetCache
{
public:
    /// `parentCache` may be null, and must outlive this cache.
    AssetCache(ICustomLogger& logger, AssetCatalogue catalogue, std::string cacheName, IAssetCache* parentCache);

    IAssetCache* ParentCache() const override { return _parentCache; }
    const CachedAsset* TryGetCachedAsset(const std::string& path) const override;
    void CacheAsset(const std::string& path, AssetHandle asset, AssetType type,
                    std::vector<AssetHandle> handles = {}) override;
    void ReleaseAsset(const std::string& path) override { DecrementRefCount(path); }
    void IncrementRefCount(const std::string& path) override;
    std::optional<CachedAsset> DecrementRefCount(const std::string& path) override;
    void Clear() override { _cache.clear(); }
    const std::map<std::string, CachedAsset>& GetAllAssets() const override { return _cache; }
    void Dispose() override;

private:
    std::string LogPrefix() const { return "AssetCache[" + _cacheName + "]"; }

    ICustomLogger& _logger;
    AssetCatalogue _catalogue;
    std::string _cacheName;
    IAssetCache* _parentCache;
    std::map<std::string, CachedAsset> _cache;
};

} // namespace Brackenvow
