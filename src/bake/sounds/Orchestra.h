#pragma once

#include "bake/sounds/Notation.h"
#include "bake/sounds/Recording.h"

namespace Brackenvow::Bake
{

/// Plays the notes on the General MIDI instruments of their staves, and records that many seconds in stereo.
Recording Perform(const std::vector<Staff>& staves, const std::vector<Note>& notes, double seconds);

} // namespace Brackenvow::Bake
