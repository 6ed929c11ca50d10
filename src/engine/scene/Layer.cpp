/*
 * Gives each layer name a bit position from one list shared by the whole process and guarded by a
 * lock. The order of first use decides the index.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace Brackenvow
{

Layer Layer::Named(std::string_view name)
{
    static std::mutex mutex;
    static std::vector<std::string> names{"Default"};

    const std::lock_guard lock(mutex);
    Layer layer;
    layer._index = static_cast<std::uint8_t>(std::find(names.begin(), names.end(), name) - names.begin());
    // An unknown name gets the index one past the end. With 32 names taken that is 32, for which
    // the mask has no bit.
    if (layer._index == std::numeric_limits<LayerMask>::digits)
        throw std::length_error("There is no room for the layer " + std::string(name) + ". Reuse another.");
    if (layer._index == names.size())
        names.emplace_back(name);
    return layer;
}

} // namespace Brackenvow
