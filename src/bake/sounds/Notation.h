#pragma once

#include "bake/sounds/SoundSource.h"

namespace Brackenvow::Bake
{

struct Note
{
    /// Its position among the score's staves.
    std::size_t Staff = 0;
    /// As in MIDI: 60 is middle C.
    int Key = 0;
    int Velocity = 0;
    /// In seconds.
    double Start = 0;
    double End = 0;
};

struct Performance
{
    std::vector<Note> Notes;
    /// That of the longest staff or of the chords, in seconds.
    double Length = 0;
};

/// Spells out every note of the score. A fault names its line.
Performance ReadNotation(const Score& score);

} // namespace Brackenvow::Bake
