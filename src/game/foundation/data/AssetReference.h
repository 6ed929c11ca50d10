#pragma once

#include "base/Json.h"
#include "engine/assets/AssetCatalogue.h"

namespace Brackenvow
{

/// While one exists, the asset references that this thread reads from JSON point into `catalogue`.
class AssetReferenceSource
{
public:
    explicit AssetReferenceSource(const AssetCatalogue& catalogue);
    AssetReferenceSource(const AssetReferenceSource&) = delete;
    ~AssetReferenceSource();

    static const AssetCatalogue& Current();

private:
    const AssetCatalogue* _outer;
};

/// A field of a data asset that names a file of the catalogue by its key. That the file exists is checked when the
/// field is read; it is loaded on first use and then kept. Main thread only.
template <class T>
class AssetReference
{
public:
    AssetReference() = default;
    AssetReference(AssetCatalogue catalogue, std::string key) : _catalogue(std::move(catalogue)), _key(std::move(key))
    {}

    const std::string& Key() const { return _key; }

    /// Null for a field that names nothing.
    std::shared_ptr<const T> Get() const
    {
        if (!_asset && _catalogue)
            _asset = _catalogue->Require<T>(_key);
        return _asset;
    }

private:
    std::optional<AssetCatalogue> _catalogue;
    std::string _key;
    mutable std::shared_ptr<const T> _asset;
};

/// A key, or null for nothing.
template <class T>
struct JsonMapping<AssetReference<T>>
{
    static void Read(const JsonReader& json, AssetReference<T>& reference)
    {
        if (json.Value().IsNull())
            return;
        const AssetCatalogue& catalogue = AssetReferenceSource::Current();
        const auto key = json.As<std::string>();
        if (catalogue.Locate<T>(key).empty())
            json.Fail("the content has no \"" + key + "\" of the kind needed");
        reference = {catalogue, key};
    }

    static JsonValue Write(const AssetReference<T>& reference)
    {
        return reference.Key().empty() ? JsonValue() : JsonValue(reference.Key());
    }
};

/// Reads a data asset, all of whose fields must be there. A failure names the file and the field.
template <class T>
T ReadDataAsset(const std::filesystem::path& file, const AssetCatalogue& catalogue)
{
    const AssetReferenceSource source(catalogue);
    return ReadJsonFile<T>(file);
}

/// The first entry whose `key` equals `wanted`, or null.
template <class Entry, class Key, class Wanted>
const Entry* FindEntry(const std::vector<Entry>& entries, Key Entry::* key, const Wanted& wanted)
{
    const auto entry = std::ranges::find_if(entries, [&](const Entry& each) { return each.*key == wanted; });
    return entry == entries.end() ? nullptr : &*entry;
}

/// The `asset` of that entry, or null.
template <class Entry, class Key, class Wanted, class T>
std::shared_ptr<const T> FindAsset(const std::vector<Entry>& entries, Key Entry::* key, const Wanted& wanted,
                                   AssetReference<T> Entry::* asset)
{
    const Entry* entry = FindEntry(entries, key, wanted);
    return entry ? (entry->*asset).Get() : nullptr;
}

} // namespace Brackenvow
