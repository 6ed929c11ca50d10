#pragma once

#include <cstdint>
#include <string_view>

namespace Brackenvow
{

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

/// One of up to 32 named groups of objects, by which cameras and ray casts choose what they see.
class Layer
{
public:
    /// The layer "Default".
    Layer() = default;

    /// The layer of that name, which is created on first use. Any thread may call it.
    static Layer Named(std::string_view name);

    LayerMask Mask() const { return LayerMask{1} << _index; }
    bool IsIn(LayerMask mask) const { return (mask & Mask()) != 0; }
    bool operator==(const Layer&) const = default;

private:
    std::uint8_t _index = 0;
};

} // namespace Brackenvow
