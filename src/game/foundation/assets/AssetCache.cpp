/*
 * Keeps loaded assets by path with a reference count, and looks in the parent cache for paths that
 * it does not hold itself.
 */
#include "game/foundation/assets/AssetCache.h"

#include <fmt/core.h>

namespace Brackenvow
{

AssetCache::AssetCache(ICustomLogger& logger, AssetCatalogue catalogue, std::string cacheName, IAssetCache* parentCache)
    : _logger(logger), _catalogue(std::move(catalogue)), _cacheName(std::move(cacheName)), _parentCache(parentCache)
{
    _logger.OnLogInfo(LogPrefix(), "Created cache " + _cacheName);
}

const CachedAsset* AssetCache::TryGetCachedAsset(const std::string& path) const
{
    // Own entries hide the parent's. The pointer leads into the map, so it lasts only until the
    // entry is removed.
    if (const auto entry = _cache.find(path); entry != _cache.end())
        return &entry->second;

    const CachedAsset* inherited = _parentCache ? _parentCache->TryGetCachedAsset(path) : nullptr;
    if (inherited)
        _logger.OnLogInfo(LogPrefix(), "Asset found in parent cache: " + path);
    return inherited;
}

void AssetCache::CacheAsset(const std::string& path, AssetHandle asset, AssetType type,
                            std::vector<AssetHandle> handles)
{
    // Replaces an existing entry whole, its RefCount included.
    _cache[path] = {.Asset = std::move(asset), .Type = type, .Handles = std::move(handles)};
}

void AssetCache::IncrementRefCount(const std::string& path)
{
    // A path held only by the parent is not counted here.
    if (const auto entry = _cache.find(path); entry != _cache.end())
        ++entry->second.RefCount;
}

std::optional<CachedAsset> AssetCache::DecrementRefCount(const std::string& path)
{
    const auto entry = _cache.find(path);
    // With RefCount 2, the first call leaves 1 and returns nullopt; the second reaches 0, and the
    // entry moves out to the caller.
    if (entry == _cache.end() || --entry->second.RefCount > 0)
        return std::nullopt;
    return std::move(_cache.extract(entry).mapped());
}

void AssetCache::Dispose()
{
    std::size_t handles = 0;
    for (const auto& [path, entry] : _cache)
        handles += entry.Handles.size();
    _logger.OnLogInfo(LogPrefix(),
                      fmt::format("Disposed {0} assets ({1} addressable handles)", _cache.size(), handles));

    // The entries must let go of their handles before UnloadUnused, which could otherwise find
    // them still in use.
    Clear();
    _catalogue.UnloadUnused();
}

} // namespace Brackenvow
