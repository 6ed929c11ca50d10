/*
 * Keeps one catalogue pointer per thread: a source installs its own and its destructor restores
 * the outer one, so nested sources must end in reverse order.
 */
#include "game/foundation/data/AssetReference.h"

namespace Brackenvow
{

namespace
{
thread_local const AssetCatalogue* current = nullptr;
}

AssetReferenceSource::AssetReferenceSource(const AssetCatalogue& catalogue) : _outer(std::exchange(current, &catalogue))
{}

AssetReferenceSource::~AssetReferenceSource()
{
    current = _outer;
}

const AssetCatalogue& AssetReferenceSource::Current()
{
    if (!current)
        throw std::logic_error("There is no catalogue for asset references. Read the file with ReadDataAsset.");
    return *current;
}

} // namespace Brackenvow
