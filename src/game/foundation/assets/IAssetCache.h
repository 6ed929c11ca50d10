#pragma once

#include "base/ScopeHooks.h"
#include "engine/assets/AssetHandle.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Brackenvow
{

enum class AssetType
{
    Resource,
    Addressable,
};

struct CachedAsset
{
    /// The asset, or the collection of a load of several.
    AssetHandle Asset;
    int RefCount = 1;
    AssetType Type = AssetType::Resource;
    std::vector<AssetHandle> Handles;
};

/// Loaded assets by path or key, each with the number of its users. An asset is unloaded when its entry and the last
/// pointer to it have gone. Main thread only.
class IAssetCache : public IDisposable
{
public:
    /// May be null.
    virtual IAssetCache* ParentCache() const = 0;

    /// This cache's entry, or else its parent's, or null. It counts nothing.
    virtual const CachedAsset* TryGetCachedAsset(const std::string& path) const = 0;

    /// A new entry with one user, in place of any that `path` had.
    virtual void CacheAsset(const std::string& path, AssetHandle asset, AssetType type,
                            std::vector<AssetHandle> handles = {}) = 0;

    // These three never touch an entry of the parent.
    virtual void ReleaseAsset(const std::string& path) = 0;
    virtual void IncrementRefCount(const std::string& path) = 0;
    /// The entry, if that was its last user and it has been removed.
    virtual std::optional<CachedAsset> DecrementRefCount(const std::string& path) = 0;

    virtual void Clear() = 0;
    virtual const std::map<std::string, CachedAsset>& GetAllAssets() const = 0;
};

} // namespace Brackenvow
