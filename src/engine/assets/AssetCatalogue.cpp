/*
 * Indexes a content folder by key and label, and loads its files through AssetFormat. Scan builds
 * the index, Refresh swaps in a new one, Find picks the file that suits a type, and Share returns
 * the loaded asset or reads it. One mutex guards both the index and the table of loaded assets. It
 * is not held while files are scanned again or read, so lookups need not wait for the disk.
 */
#include "engine/assets/AssetCatalogue.h"

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Lighting.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace Brackenvow
{
namespace
{
using Names = std::map<std::string, std::vector<AssetLocation>>;

struct Index
{
    Names Keys;
    Names Labels;

    bool operator==(const Index&) const = default;
};

// Stored and requested names both pass through here, so "skin 1" and "skin_1" meet in one entry.
std::string Normalize(std::string_view name)
{
    std::string normal(name);
    std::ranges::replace(normal, ' ', '_');
    return normal;
}

std::vector<AssetLocation> ListFiles(const std::filesystem::path& folder)
{
    std::vector<AssetLocation> files;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    std::error_code absent;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, absent))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files.push_back(
                {entry.path().lexically_relative(folder).replace_extension().generic_string(), entry.path()});
    // The order of a directory is unspecified; without sorting, Refresh could report a change
    // where there is none.
    std::ranges::sort(files);
    return files;
}

Index Scan(const std::filesystem::path& folder)
{
    Index index;
    // The file "models/Brimlet/skin_1" gets that key and the labels "models" and "models/Brimlet".
    // The second pass adds the key "Brimlet/skin_1" and the label "Brimlet".
    const auto add = [&](std::string_view name, const AssetLocation& file) {
        index.Keys[Normalize(name)].push_back(file);
        for (std::size_t slash = name.find('/'); slash != name.npos; slash = name.find('/', slash + 1))
            index.Labels[Normalize(name.substr(0, slash))].push_back(file);
    };

    // Full paths first, so that they win over the short keys of other files.
    const std::vector<AssetLocation> files = ListFiles(folder);
    for (const AssetLocation& file : files)
        add(file.Key, file);
    for (const AssetLocation& file : files)
        if (const std::size_t slash = file.Key.find('/'); slash != file.Key.npos)
            add(std::string_view(file.Key).substr(slash + 1), file);
    return index;
}

std::vector<AssetLocation> Lookup(const Names& names, std::string_view name)
{
    const auto found = names.find(Normalize(name));
    return found == names.end() ? std::vector<AssetLocation>() : found->second;
}

// Tries the types in the order given; the fold over || stops at the first valid handle.
template <class... Candidates>
AssetHandle LoadFirst(const AssetCatalogue& catalogue, std::string_view key)
{
    AssetHandle asset;
    (void)((asset = catalogue.Load<Candidates>(key)).IsValid() || ...);
    return asset;
}
} // namespace

struct AssetCatalogue::Shared
{
    const std::filesystem::path Folder;
    std::mutex Mutex;
    // Members are initialized in the order of declaration, so Folder must stay above this.
    Index Files = Scan(Folder);
    // Weak, so that the table keeps no asset alive. The type is part of the key because one file
    // may be loaded as several, such as a Model and a Template.
    std::map<std::pair<std::filesystem::path, std::type_index>, std::weak_ptr<const void>> Loaded;
};

AssetCatalogue::AssetCatalogue(std::filesystem::path folder) : _shared(std::make_shared<Shared>(std::move(folder))) {}

Task<bool> AssetCatalogue::Refresh() const
{
    return RunOnWorker([shared = _shared](const CancellationToken&) {
        Index files = Scan(shared->Folder);
        const std::lock_guard lock(shared->Mutex);
        // Afterwards `files` holds the old index, and the comparison still runs under the lock.
        std::swap(shared->Files, files);
        return shared->Files != files;
    });
}

std::vector<AssetLocation> AssetCatalogue::Locate(std::string_view keyOrLabel) const
{
    const std::lock_guard lock(_shared->Mutex);
    std::vector<AssetLocation> locations = Lookup(_shared->Files.Keys, keyOrLabel);
    std::ranges::move(Lookup(_shared->Files.Labels, keyOrLabel), std::back_inserter(locations));
    // A file "x/x/y" has the label "x" twice, from its full and its short name; sorting puts such
    // doubles side by side for std::unique.
    std::ranges::sort(locations);
    locations.erase(std::unique(locations.begin(), locations.end()), locations.end());
    return locations;
}

AssetHandle AssetCatalogue::LoadAny(std::string_view key) const
{
    // The text type accepts any file, so it must come last.
    return LoadFirst<Template, Sprite, AudioClip, AnimatorController, Lighting, std::string>(*this, key);
}

Task<AssetHandle> AssetCatalogue::LoadAnyAsync(std::string key) const
{
    return RunOnWorker([catalogue = *this, key](const CancellationToken&) { return catalogue.LoadAny(key); });
}

std::size_t AssetCatalogue::UnloadUnused() const
{
    const std::lock_guard lock(_shared->Mutex);
    std::erase_if(_shared->Loaded, [](const auto& entry) { return entry.second.expired(); });
    return _shared->Loaded.size();
}

// Files that differ only in extension share a key, so the first one that the type accepts is
// taken.
std::optional<AssetLocation> AssetCatalogue::Find(std::string_view key, bool (*accepts)(const AssetLocation&)) const
{
    const std::lock_guard lock(_shared->Mutex);
    for (const AssetLocation& location : Lookup(_shared->Files.Keys, key))
        if (accepts(location))
            return location;
    return std::nullopt;
}

// Call it without holding the mutex, which `keep` locks and which is not recursive.
std::shared_ptr<const void> AssetCatalogue::Share(const AssetLocation& location, std::type_index type,
                                                  const std::function<std::shared_ptr<const void>()>& read) const
{
    // Keeps the first of two loads that overlap, and returns what is kept.
    const auto keep = [&](std::shared_ptr<const void> asset) {
        const std::lock_guard lock(_shared->Mutex);
        std::weak_ptr<const void>& slot = _shared->Loaded[{location.File, type}];
        if (auto earlier = slot.lock())
            return earlier;
        slot = asset;
        return asset;
    };

    // Asking with null returns an asset that is still alive, or leaves an empty slot and goes on
    // to read.
    if (auto loaded = keep(nullptr))
        return loaded;
    try
    {
        // The lock must be free here, because reading a Template loads its Model or Effect through
        // this same method.
        return keep(read());
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error(fmt::format("{}: {}", location.File.string(), error.what()));
    }
}
} // namespace Brackenvow
