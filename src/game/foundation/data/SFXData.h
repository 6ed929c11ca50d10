#pragma once

#include "engine/audio/AudioClip.h"
#include "game/foundation/data/AssetReference.h"

namespace Brackenvow
{

struct SFXDataDataEntry
{
    std::string Name;
    AssetReference<AudioClip> Clip;
};
BOOST_DESCRIBE_STRUCT(SFXDataDataEntry, (), (Name, Clip))

/// Sounds and tunes by name.
struct SFXData
{
    /// Null for an unknown name.
    const SFXDataDataEntry* GetSFX(std::string_view sfx) const
    {
        return FindEntry(Entries, &SFXDataDataEntry::Name, sfx);
    }

    std::vector<SFXDataDataEntry> Entries;
};
BOOST_DESCRIBE_STRUCT(SFXData, (), (Entries))

} // namespace Brackenvow
