#pragma once

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/ContentFolder.h"
#include "engine/scene/MathJson.h"

namespace Brackenvow
{
/// Lets the catalogue load a described struct from a JSON file, in which members may be left out but not misspelt.
template <class T>
    requires(!EngineAsset<T> && boost::describe::has_describe_members<T>::value)
struct AssetFormat<T>
{
    static bool Accepts(const AssetLocation& location) { return location.File.extension() == ".json"; }

    static std::shared_ptr<const T> Read(const AssetCatalogue&, const AssetLocation& location)
    {
        return std::make_shared<T>(FromJson<T>(ReadContentFile(location.File), JsonMode::Sparse));
    }
};
} // namespace Brackenvow
