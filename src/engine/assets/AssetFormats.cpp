/*
 * Decides which files can become each engine type, and makes the asset from them. AssetFormat's
 * Accepts and Read forward to the overloads of Holds and Parse, chosen by a Type tag. Holds judges
 * by key and extension alone, so an accepted file can still fail in Parse. Models, templates and
 * animator controllers fetch the assets they need from the catalogue while they are parsed.
 */
#include "engine/assets/AssetFormats.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/GltfImport.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/EffectPlayer.h"
#include "engine/render/Lighting.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MathJson.h"

namespace Brackenvow
{
namespace
{
// An empty tag that picks an overload by type, without the need for a T object.
template <class T>
using Type = std::type_identity<T>;

// The key in a location is the full path even when the file was found by its short one, so
// "effects/smoke" passes when asked for as "smoke".
bool IsJsonIn(std::string_view folder, const AssetLocation& location)
{
    return location.Key.starts_with(folder) && location.File.extension() == ".json";
}

template <class T>
T ReadJson(const AssetLocation& location)
{
    return FromJson<T>(ReadContentFile(location.File), JsonMode::Sparse);
}

bool Holds(Type<Model>, const AssetLocation& location)
{
    return location.File.extension() == ".glb";
}

Model Parse(Type<Model>, const AssetCatalogue& catalogue, const AssetLocation& location)
{
    Model model = ImportGltf(ReadContentFile(location.File));
    // A key without an effect behind it throws, and so fails the whole model.
    for (ModelNode& node : model.Nodes)
        if (!node.EffectKey.empty())
            node.AmbientEffect = catalogue.Require<Effect>(node.EffectKey);
    return model;
}

bool Holds(Type<Effect>, const AssetLocation& location)
{
    return IsJsonIn("effects/", location);
}

bool Holds(Type<Lighting>, const AssetLocation& location)
{
    return IsJsonIn("lighting/", location);
}

// Serves the types with a Validate method that have no overload of their own, here Effect and
// Lighting; a plain function wins over a template.
template <class T>
    requires requires(T settings) { settings.Validate(); }
T Parse(Type<T>, const AssetCatalogue&, const AssetLocation& location)
{
    T settings = ReadJson<T>(location);
    settings.Validate();
    return settings;
}

bool Holds(Type<Template>, const AssetLocation& location)
{
    return Holds(Type<Model>(), location) || Holds(Type<Effect>(), location);
}

Template Parse(Type<Template>, const AssetCatalogue& catalogue, const AssetLocation& location)
{
    const std::string name = location.File.stem().string();
    if (Holds(Type<Effect>(), location))
        return EffectPlayer::MakeTemplate(name, catalogue.Load<Effect>(location));
    // The captured pointer keeps the model loaded as long as this function exists, since the
    // catalogue holds it only weakly.
    return {name, [model = catalogue.Load<Model>(location)](GameObject& root) { model->Build(root); }};
}

bool Holds(Type<AnimatorController>, const AssetLocation& location)
{
    return IsJsonIn("animators/", location);
}

AnimatorController Parse(Type<AnimatorController>, const AssetCatalogue& catalogue, const AssetLocation& location)
{
    auto controller = ReadJson<AnimatorController>(location);
    // `controller.Clips` is the key of the model that brings the clips; without that model Require
    // throws.
    controller.Link(catalogue.Require<Model>(controller.Clips)->Clips);
    return controller;
}

bool Holds(Type<Sprite>, const AssetLocation& location)
{
    // Case counts: ".PNG" is not accepted.
    const auto extension = location.File.extension();
    return extension == ".png" || extension == ".jpg" || extension == ".svg";
}

Sprite Parse(Type<Sprite>, const AssetCatalogue&, const AssetLocation& location)
{
    const std::string bytes = ReadContentFile(location.File);
    return *Sprite::FromImage(location.File.extension() == ".svg" ? Image::FromSvg(bytes) : Image::Decode(bytes));
}

bool Holds(Type<AudioClip>, const AssetLocation& location)
{
    return location.File.extension() == ".wav" || location.File.extension() == ".ogg";
}

AudioClip Parse(Type<AudioClip>, const AssetCatalogue&, const AssetLocation& location)
{
    return AudioClip::Load(location.File);
}

bool Holds(Type<std::string>, const AssetLocation&)
{
    return true;
}

std::string Parse(Type<std::string>, const AssetCatalogue&, const AssetLocation& location)
{
    return ReadContentFile(location.File);
}
} // namespace

template <EngineAsset T>
bool AssetFormat<T>::Accepts(const AssetLocation& location)
{
    return Holds(Type<T>(), location);
}

template <EngineAsset T>
std::shared_ptr<const T> AssetFormat<T>::Read(const AssetCatalogue& catalogue, const AssetLocation& location)
{
    // Parse returns by value, so a T must be movable or copyable to get into the shared object.
    return std::make_shared<T>(Parse(Type<T>(), catalogue, location));
}

// The header only declares these methods. A type added to EngineAsset needs its Holds and Parse
// above and a line here, or its users will not link.
template struct AssetFormat<Template>;
template struct AssetFormat<Model>;
template struct AssetFormat<Effect>;
template struct AssetFormat<AnimatorController>;
template struct AssetFormat<Lighting>;
template struct AssetFormat<Sprite>;
template struct AssetFormat<AudioClip>;
template struct AssetFormat<std::string>;
} // namespace Brackenvow
