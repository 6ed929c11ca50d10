/*
 * Loads assets by path or label through the catalogue and keeps them in the cache. Requests try
 * the cache first, and a hit of the wrong type counts as a miss. Resources load during the call,
 * addressables on a worker whose result is awaited. A Kind supplies the parts that depend on the
 * type as functions: checking a handle, locating and loading. Dispose cancels the addressable
 * loads that are still being awaited.
 */
#include "game/foundation/assets/AssetProvider.h"

#include "base/Log.h"
#include "base/TextFormat.h"
#include "base/Waits.h"

#include <fmt/core.h>

namespace Brackenvow
{

namespace
{

constexpr std::string_view Tag = "AssetProvider";

// Shared by all providers in the process, so one finished refresh serves them all.
bool isInitialized = false;

Task<> InitializeAddressables(AssetCatalogue catalogue)
{
    if (!isInitialized)
        co_await catalogue.Refresh();
    // Set after the refresh, so one that throws leaves the flag down and the next caller tries
    // again.
    isInitialized = true;
}

// The task is kept in this coroutine's frame, so the lambda's reference to it stays valid during
// the wait.
template <class T>
Task<T> UnlessCancelled(Task<T> task, CancellationToken token)
{
    co_await WaitUntil([&task] { return task.IsDone(); }, std::move(token));
    co_return task.Result();
}

} // namespace

AssetProvider::AssetProvider(IAssetCache& cache, AssetCatalogue catalogue, ICustomLogger& logger)
    : _cache(cache), _catalogue(std::move(catalogue)), _logger(logger)
{}

bool AssetProvider::IsInitialized()
{
    return isInitialized;
}

void AssetProvider::Initialize()
{
    // Starts the refresh early without holding up the caller. LoadAddressable awaits a refresh of
    // its own if none has finished.
    _initialization = InitializeAddressables(_catalogue).Unawaited();
}

void AssetProvider::Dispose()
{
    _disposeCts.Cancel();
}

AssetHandle AssetProvider::UseCached(const std::string& path, bool (*holds)(const AssetHandle&))
{
    const CachedAsset* cached = _cache.TryGetCachedAsset(path);
    // An entry of another type gives an empty handle and gains no reference, and the caller goes
    // on to load.
    if (!cached || !holds(cached->Asset))
        return {};
    _cache.IncrementRefCount(path);
    return cached->Asset;
}

std::shared_ptr<const AssetProvider::Collection> AssetProvider::UseCachedCollection(const std::string& path)
{
    return UseCached(path, [](const AssetHandle& handle) { return handle.As<Collection>() != nullptr; })
        .As<Collection>();
}

AssetHandle AssetProvider::GetResource(const std::string& path, Kind kind)
{
    AssetHandle asset = UseCached(path, kind.Holds);
    if (asset.IsValid())
        return asset;

    // asset stays empty if Load throws. A failure is not cached, so the next request tries again.
    Log::Guard([&] { asset = kind.Load(_catalogue, path); });
    if (asset.IsValid())
        _cache.CacheAsset(path, asset, AssetType::Resource);
    else
        _logger.OnLogError(Tag, "Failed to load resource: " + path);
    return asset;
}

AssetProvider::Collection AssetProvider::GetResources(const std::string& path, Kind kind)
{
    if (const auto cached = UseCachedCollection(path))
        return *cached;

    Collection assets;
    for (const AssetLocation& location : kind.Locate(_catalogue, path))
        Log::Guard([&] { assets.emplace(location, kind.Load(_catalogue, location.Key)); });

    // An empty result is not stored, so a later call searches again. Otherwise the cache gets its
    // own copy, and the caller is free to change the returned one.
    if (assets.empty())
        _logger.OnLogWarning(Tag, "No resources found at path: " + path);
    else
        _cache.CacheAsset(path, std::make_shared<const Collection>(assets), AssetType::Resource);
    return assets;
}

Task<AssetHandle> AssetProvider::LoadOnWorker(std::string key, Kind kind, CancellationToken token) const
{
    // Copies what it needs, so the worker does not touch this provider, which may go first. It
    // ignores its token: cancelling ends the wait, not the work.
    const auto load = [catalogue = _catalogue, key, kind](const CancellationToken&) {
        return kind.Load(catalogue, key);
    };
    return UnlessCancelled(RunOnWorker(load), std::move(token));
}

Task<AssetHandle> AssetProvider::LoadAddressable(std::string path, Kind kind, CancellationToken token)
{
    if (const AssetHandle cached = UseCached(path, kind.Holds); cached.IsValid())
        co_return cached;

    const std::string key(Trim(path));
    const CancellationSource linked = CancellationSource::Linked({token, _disposeCts.Token()});
    // A load that is cancelled by disposal hears of it when this provider has gone; the logger is the project's.
    ICustomLogger& logger = _logger;

    co_await InitializeAddressables(_catalogue);
    try
    {
        // The provider may have been disposed during the refresh, so the token is checked before
        // _catalogue is used.
        linked.Token().ThrowIfCancellationRequested();
        if (_catalogue.Locate(key).empty())
            co_return {};

        const AssetHandle asset = co_await LoadOnWorker(key, kind, linked.Token());
        if (asset.IsValid())
            _cache.CacheAsset(key, asset, AssetType::Addressable, {asset});
        else
            logger.OnLogError(Tag, "Failed to load addressable asset: " + key);
        co_return asset;
    }
    catch (const OperationCanceled&)
    {
        // Cancellation is passed on to the caller; other exceptions are logged and end in an empty
        // handle.
        logger.OnLogInfo(Tag, "Loading cancelled for addressable: " + key);
        throw;
    }
    catch (const std::exception& failure)
    {
        logger.OnLogError(Tag, fmt::format("Error loading addressable: {0}, {1}", key, failure.what()));
    }
    co_return {};
}

Task<std::vector<AssetLocation>> AssetProvider::FindLocations(std::string label, Kind kind, CancellationToken token)
{
    try
    {
        CancellationSource::Linked({token, _disposeCts.Token()}).Token().ThrowIfCancellationRequested();
        co_return kind.Locate(_catalogue, label);
    }
    catch (const std::exception& failure)
    {
        _logger.OnLogError(Tag, fmt::format("Error loading locations: {0}, {1}", label, failure.what()));
    }
    co_return {};
}

Task<AssetProvider::Collection> AssetProvider::LoadAddressables(std::string label, Kind kind, CancellationToken token)
{
    if (const auto cached = UseCachedCollection(label))
        co_return *cached;

    const CancellationSource linked = CancellationSource::Linked({token, _disposeCts.Token()});
    const std::vector<AssetLocation> locations = co_await FindLocations(label, kind, token);
    // The empty answer of a cancelled search must not stay in the cache as the label's contents.
    linked.Token().ThrowIfCancellationRequested();

    Collection assets;
    std::vector<AssetHandle> handles;
    for (const AssetLocation& location : locations)
    {
        const AssetHandle asset = co_await LoadOnWorker(location.Key, kind, linked.Token());
        // Of three locations with one failed load, handles gets 3 entries and assets 2. A
        // cancellation in the loop throws before CacheAsset, so no partial collection is stored.
        handles.push_back(asset);
        if (asset.IsValid())
            assets.emplace(location, asset);
    }
    _cache.CacheAsset(label, std::make_shared<const Collection>(assets), AssetType::Addressable, std::move(handles));
    co_return assets;
}

Task<> AssetProvider::PreloadAssets(std::vector<std::string> paths, bool fromResources, CancellationToken token)
{
    // Locate is left out, which works because GetResource and LoadAddressable call only Holds and
    // Load.
    const Kind anyKind{
        .Holds = [](const AssetHandle&) { return true; },
        .Load = [](const AssetCatalogue& catalogue, const std::string& key) { return catalogue.LoadAny(key); },
    };

    std::vector<Task<>> loads;
    for (const std::string& path : paths)
    {
        // Resources are loaded before this method returns, and loads stays empty for them;
        // addressables are awaited together through the returned task.
        if (fromResources)
            GetResource(path, anyKind);
        else
            loads.push_back(IgnoreResult(LoadAddressable(path, anyKind, token)));
    }
    return WhenAll(std::move(loads));
}

} // namespace Brackenvow
