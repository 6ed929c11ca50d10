/*
 * Checks an effect's values and throws at the first broken rule, so later ones go unreported.
 */
#include "engine/render/Effect.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Brackenvow
{
void Effect::Validate() const
{
    std::string owner;
    // `owner` is captured by reference, so assigning it renames the messages that follow, as in
    // "Emitters[2].Burst: must be at most 1000".
    const auto require = [&](bool holds, std::string_view rule) {
        if (!holds)
            throw std::runtime_error(fmt::format("{}.{}", owner, rule));
    };

    for (std::size_t index = 0; index < Emitters.size(); ++index)
    {
        const EmitterSettings& emitter = Emitters[index];
        owner = fmt::format("Emitters[{}]", index);
        require(emitter.Duration >= 0.001f, "Duration: must be a millisecond or more");
        require(emitter.Burst <= 1000, "Burst: must be at most 1000");
        require(emitter.Rate <= 1000, "Rate: must be at most 1000");
        // Both ends of the range must be positive, since a particle's value is drawn from between
        // them.
        require(emitter.Lifetime.x > 0 && emitter.Lifetime.y > 0, "Lifetime: must be above 0");
        require(emitter.Direction != Vector3(0), "Direction: must not be zero");
        require(!emitter.SizeOverLife.empty(), "SizeOverLife: must not be empty");
        require(!emitter.Colors.empty(), "Colors: must not be empty");
    }
    owner = "Trail";
    // An absent trail passes, and the short circuit keeps it from being read.
    require(!Trail || Trail->Lifetime > 0, "Lifetime: must be above 0");
    require(!Trail || !Trail->Colors.empty(), "Colors: must not be empty");
    owner = "Beam";
    require(!Beam || !Beam->Colors.empty(), "Colors: must not be empty");
}
} // namespace Brackenvow
