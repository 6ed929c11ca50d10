#pragma once

#include "base/ScopeHooks.h"
#include "engine/assets/AssetCatalogue.h"

#include <map>

namespace Brackenvow
{

/// Loads assets by name through its scope's cache. Each asset that it hands out counts one user, whom
/// `ReleaseAsset` gives back. What cannot be loaded is logged and answered with nothing. Main thread only.
class IAssetProvider : public IDisposable
{
public:
    template <class T>
    using Asset = std::shared_ptr<const T>;

    /// Loads on the spot.
    template <class T>
    Asset<T> Get(const std::string& path)
    {
        return GetResource(path, KindOf<T>()).template As<T>();
    }

    /// Everything under a folder, on the spot.
    template <class T>
    std::vector<Asset<T>> GetAll(const std::string& path)
    {
        std::vector<Asset<T>> assets;
        for (const auto& [location, handle] : GetResources(path, KindOf<T>()))
            assets.push_back(handle.template As<T>());
        return assets;
    }

    /// Loads on a worker. A key that names no file gives null without a log entry.
    template <class T>
    Task<Asset<T>> GetAddressable(std::string path, CancellationToken token = {})
    {
        const AssetHandle handle = co_await LoadAddressable(std::move(path), KindOf<T>(), std::move(token));
        co_return handle.As<T>();
    }

    /// Everything with a label. A failure is thrown, not logged.
    template <class T>
    Task<std::map<AssetLocation, Asset<T>>> GetAllAddressables(std::string pathOrLabel, CancellationToken token = {})
    {
        std::map<AssetLocation, Asset<T>> assets;
        const Collection loaded = co_await LoadAddressables(std::move(pathOrLabel), KindOf<T>(), std::move(token));
        for (const auto& [location, handle] : loaded)
            assets[location] = handle.template As<T>();
        co_return assets;
    }

    template <class T>
    Task<std::vector<AssetLocation>> GetAllLocations(std::string label, CancellationToken token = {})
    {
        return FindLocations(std::move(label), KindOf<T>(), std::move(token));
    }

    virtual void ReleaseAsset(const std::string& path) = 0;

    /// Brings the assets into the cache, side by side.
    virtual Task<> PreloadAssets(std::vector<std::string> paths, bool fromResources, CancellationToken token = {}) = 0;

protected:
    using Collection = std::map<AssetLocation, AssetHandle>;

    /// An asset type, as values.
    struct Kind
    {
        bool (*Holds)(const AssetHandle&);
        std::vector<AssetLocation> (*Locate)(const AssetCatalogue&, const std::string&);
        AssetHandle (*Load)(const AssetCatalogue&, const std::string&);
    };

    virtual AssetHandle GetResource(const std::string& path, Kind kind) = 0;
    virtual Collection GetResources(const std::string& path, Kind kind) = 0;
    virtual Task<AssetHandle> LoadAddressable(std::string path, Kind kind, CancellationToken token) = 0;
    virtual Task<Collection> LoadAddressables(std::string label, Kind kind, CancellationToken token) = 0;
    virtual Task<std::vector<AssetLocation>> FindLocations(std::string label, Kind kind, CancellationToken token) = 0;

private:
    template <class T>
    static Kind KindOf()
    {
        return {[](const AssetHandle& handle) { return handle.As<T>() != nullptr; },
                [](const AssetCatalogue& catalogue, const std::string& label) { return catalogue.Locate<T>(label); },
                [](const AssetCatalogue& catalogue, const std::string& key) -> AssetHandle {
                    return catalogue.Load<T>(key);
                }};
    }
};

} // namespace Brackenvow
