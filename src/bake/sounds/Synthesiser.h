#pragma once

#include "bake/sounds/Recording.h"
#include "bake/sounds/SoundSource.h"

#include <span>

namespace Brackenvow::Bake
{

/// The voices together, in one channel. The same voices always give the same samples.
Recording Synthesise(std::span<const Voice> voices, double seconds);

} // namespace Brackenvow::Bake
