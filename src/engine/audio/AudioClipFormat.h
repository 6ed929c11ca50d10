/*
 * Brings sounds into the asset catalogue: a location is accepted by its file extension alone, and
 * `AudioClip::Load` does the reading.
 */
#pragma once

#include "engine/assets/AssetFormats.h"
#include "engine/audio/AudioClip.h"

namespace Brackenvow
{

/// Lets the catalogue load sounds.
template <>
struct AssetFormat<AudioClip>
{
    // The comparison is exact, so "theme.ogg" is accepted and "theme.OGG" is not.
    static bool Accepts(const AssetLocation& location)
    {
        return location.File.extension() == ".wav" || location.File.extension() == ".ogg";
    }

    static std::shared_ptr<const AudioClip> Read(const AssetCatalogue&, const AssetLocation& location)
    {
        return AudioClip::Load(location.File);
    }
};

} // namespace Brackenvow
