#pragma once

#include "base/Task.h"
#include "shared-data/records/CreatureRecords.h"

#include <functional>

// What signing in needs of the creature assembly, which lies in a higher layer.
namespace Brackenvow
{

class ICreatureDataPreloader
{
public:
    virtual ~ICreatureDataPreloader() = default;

    /// Loads how parts attach to the rigs.
    virtual Task<> Preload() = 0;
};

class ICreaturePartsPreloader
{
public:
    virtual ~ICreaturePartsPreloader() = default;

    /// Brings the creatures' parts into the cache. `onProgress`, if there is one, gets texts for the player.
    virtual Task<> Preload(std::vector<CreatureDto> creatures, std::function<void(const std::string&)> onProgress) = 0;
};

} // namespace Brackenvow
