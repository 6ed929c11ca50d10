#pragma once

#include "base/RunOnWorker.h"
#include "engine/assets/AssetFormats.h"
#include "engine/assets/AssetHandle.h"

#include <string_view>
#include <vector>

namespace Brackenvow
{
/// The files of the content folder, by key and label, and the assets loaded from them.
///
/// A file answers to its path without the extension ("models/Brimlet/skin_1") and to the same without the top folder
/// ("Brimlet/skin_1"); each folder above it is a label in both forms; a blank equals an underscore. Names are only
/// looked up and never joined to a path, so they may come from a server.
///
/// An asset is shared by all who load it, and unloaded when the last of them lets go. A damaged file throws
/// std::runtime_error with its name. Copies are one catalogue. Any thread may use it, but tasks are for the main
/// thread.
class AssetCatalogue
{
public:
    /// Scans the folder; one that does not exist is empty.
    explicit AssetCatalogue(std::filesystem::path folder);

    /// Scans the folder again on a worker, and tells whether files have come or gone.
    Task<bool> Refresh() const;

    /// The files of a key or label, in the order of their keys.
    std::vector<AssetLocation> Locate(std::string_view keyOrLabel) const;

    template <class T>
    std::vector<AssetLocation> Locate(std::string_view keyOrLabel) const
    {
        std::vector<AssetLocation> locations = Locate(keyOrLabel);
        std::erase_if(locations, std::not_fn(&AssetFormat<T>::Accepts));
        return locations;
    }

    /// Null when no file of that key holds a `T`.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view key) const
    {
        const auto location = Find(key, &AssetFormat<T>::Accepts);
        return location ? Load<T>(*location) : nullptr;
    }

    template <class T>
    std::shared_ptr<const T> Load(const AssetLocation& location) const
    {
        const auto read = [&] { return AssetFormat<T>::Read(*this, location); };
        return std::static_pointer_cast<const T>(Share(location, typeid(T), read));
    }

    /// As `Load`, for content that must be there: throws, naming the key, when it is not.
    template <class T>
    std::shared_ptr<const T> Require(std::string_view key) const
    {
        auto asset = Load<T>(key);
        if (!asset)
            throw std::runtime_error("The content has no \"" + std::string(key) + "\" of the kind needed.");
        return asset;
    }

    /// Every `T` under a folder.
    template <class T>
    std::vector<std::shared_ptr<const T>> LoadAll(std::string_view label) const
    {
        std::vector<std::shared_ptr<const T>> assets;
        for (const AssetLocation& location : Locate<T>(label))
            assets.push_back(Load<T>(location));
        return assets;
    }

    /// What a file is by nature: a `Template` for a model or an effect, a `Sprite` for a picture, and so on.
    AssetHandle LoadAny(std::string_view key) const;

    /// The same on a worker, by key or by location.
    template <class T, class Name>
    Task<std::shared_ptr<const T>> LoadAsync(Name name) const
    {
        using Owned = std::conditional_t<std::is_same_v<Name, AssetLocation>, AssetLocation, std::string>;
        return RunOnWorker([catalogue = *this, owned = Owned(std::move(name))](const CancellationToken&) {
            return catalogue.template Load<T>(owned);
        });
    }

    Task<AssetHandle> LoadAnyAsync(std::string key) const;

    /// Forgets the assets that nobody holds any more, and returns how many are still loaded.
    std::size_t UnloadUnused() const;

private:
    struct Shared;

    std::optional<AssetLocation> Find(std::string_view key, bool (*accepts)(const AssetLocation&)) const;
    std::shared_ptr<const void> Share(const AssetLocation& location, std::type_index type,
                                      const std::function<std::shared_ptr<const void>()>& read) const;

    std::shared_ptr<Shared> _shared;
};
} // namespace Brackenvow
