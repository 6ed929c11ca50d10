#include "bake/sounds/Notation.h"

#include <gmock/gmock.h>

namespace Brackenvow::Bake
{
namespace
{

TEST(Notation, SharesABarAmongItsWordsAndRepeatsShortStavesOverTheChords)
{
    const Performance performance = ReadNotation(FromJson<Score>(R"({"Bar": 4, "Chords": ["C | Bbm"], "Staves": [
        {"Bars": ["C4 . F#4+Eb5 - | - ."]}, {"Octave": 2, "Bars": ["0 2+4"]}]})",
                                                                 JsonMode::Sparse));

    std::vector<std::array<long, 3>> notes;
    for (const Note& note : performance.Notes)
        notes.push_back({note.Key, std::lround(note.Start), std::lround(note.End)});
    const std::vector<std::array<long, 3>> expected = {{60, 0, 1}, {66, 2, 6}, {75, 2, 6}, {31, 0, 2}, {40, 2, 4},
                                                       {48, 2, 4}, {41, 4, 6}, {49, 6, 8}, {58, 6, 8}};
    EXPECT_EQ(notes, expected);
    EXPECT_EQ(performance.Length, 8);
}

} // namespace
} // namespace Brackenvow::Bake
