#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Brackenvow
{
class AssetCatalogue;
struct AnimatorController;
struct AudioClip;
struct Effect;
struct Lighting;
struct Model;
struct Sprite;
struct Template;

/// One file of the catalogue.
struct AssetLocation
{
    /// Its path below the content folder, without the extension.
    std::string Key;
    std::filesystem::path File;

    auto operator<=>(const AssetLocation&) const = default;
};

/// How files become a `T`. `Read` runs on any thread, and throws when the file is damaged.
/// "engine/assets/JsonAssets.h" adds every described struct to the types below.
template <class T>
struct AssetFormat;

/// A `Template` is made of a model or an effect, a `Sprite` of PNG, JPEG or SVG, an `AudioClip` of WAV or Ogg, and a
/// text of any file.
template <class T>
concept EngineAsset = std::same_as<T, Template> || std::same_as<T, Model> || std::same_as<T, Effect> ||
                      std::same_as<T, AnimatorController> || std::same_as<T, Lighting> || std::same_as<T, Sprite> ||
                      std::same_as<T, AudioClip> || std::same_as<T, std::string>;

template <EngineAsset T>
struct AssetFormat<T>
{
    static bool Accepts(const AssetLocation& location);
    static std::shared_ptr<const T> Read(const AssetCatalogue& catalogue, const AssetLocation& location);
};
} // namespace Brackenvow
