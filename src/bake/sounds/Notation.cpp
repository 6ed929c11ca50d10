/*
 * Turns lines of text into timed notes. ReadBars cuts lines into bars and words, ReadNotation
 * takes the longest part as the length of the piece, and AddStaff repeats each staff to fill it,
 * sharing a bar's time evenly among its words. KeyOf gives each name its key. Words keep the
 * location of their line throughout, so that faults can name it.
 */
#include "bake/sounds/Notation.h"

#include <algorithm>
#include <sstream>

namespace Brackenvow::Bake
{

namespace
{

/// A word, with the place of the line that it stands in.
using Word = Located<std::string>;
using Bar = std::vector<Word>;

const std::map<std::string, int> Drums = {{"kick", 36},  {"rim", 37},    {"snare", 38},  {"tom", 41},   {"hat", 42},
                                          {"hitom", 47}, {"crash", 49},  {"jingle", 54}, {"bongo", 60}, {"slap", 62},
                                          {"conga", 64}, {"shaker", 70}, {"block", 77},  {"ting", 81}};

/// Semitones above the root, by what follows it in a chord's name.
const std::map<std::string, std::array<int, 3>> Triads = {{"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"sus", {0, 5, 7}}};

// Empty pieces are dropped, so outer bar lines and doubled spaces do no harm: "| C4  E4 |" gives
// one bar, and that gives two words.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
    {
        if (!piece.empty())
            pieces.push_back(piece);
    }
    return pieces;
}

std::vector<Bar> ReadBars(const std::vector<Located<std::string>>& lines)
{
    std::vector<Bar> bars;
    for (const auto& line : lines)
    {
        for (const std::string& text : Split(*line, '|'))
        {
            Bar& bar = bars.emplace_back();
            for (const std::string& word : Split(text, ' '))
                bar.push_back({word, line.Location});
            // Reached by a bar of nothing but spaces, as in "C4 | | E4"; Split has already dropped
            // one with nothing at all in it, as in "C4||E4".
            if (bar.empty())
                line.Fail("a bar is empty; write a rest as \".\"");
        }
    }
    return bars;
}

/// The semitones above C of the letter and accidental that a word starts with, and what follows them.
std::pair<int, std::string> SplitPitch(const Word& word)
{
    // A letter's index in this text is its semitone: C is 0, E 4, F 5 and B 11. Words come from
    // Split, so they are not empty and do not start with a space, which would be found as well.
    const std::size_t letter = std::string_view("C D EF G A B").find(word->front());
    if (letter == std::string_view::npos)
        word.Fail("\"" + *word + "\" does not start with a note's letter");
    // A sharp gives 1, a flat -1 and anything else 0. "Bbm" becomes 10 and "m"; "Cb4" becomes -1
    // and "4", which KeyOf turns into 59.
    const int accidental = word->size() < 2 ? 0 : ((*word)[1] == '#') - ((*word)[1] == 'b');
    return {int(letter) + accidental, word->substr(accidental == 0 ? 1 : 2)};
}

bool IsDigit(const std::string& text)
{
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

// Reads a word in one of three ways: as a drum's name on a staff with instrument 0, as a tone of
// the current chord when it is a single digit, and otherwise as a pitch with its octave. `chord`
// may be null, which is a fault only for a digit.
int KeyOf(const Word& word, const Staff& staff, const Word* chord)
{
    if (staff.Instrument == 0)
        return Resolve(word, Drums, "drum");
    if (!IsDigit(*word))
    {
        const auto [semitone, octave] = SplitPitch(word);
        if (!IsDigit(octave))
            word.Fail("\"" + *word + "\" needs an octave from 0 to 9");
        // "C4" gives 12 * 5 + 0 = 60, and "F#3" gives 12 * 4 + 6 = 54.
        return 12 * (std::stoi(octave) + 1) + semitone;
    }
    if (!chord)
        word.Fail("\"" + *word + "\" is a tone of a chord, but there are no chords");
    const auto [root, kind] = SplitPitch(*chord);
    // Tone 1 is the root; counting from the octave below keeps tone 0, the fifth under it, from going negative.
    const int tone = std::stoi(*word) + 2;
    // With octave 4 and the chord "Am", word "1" makes tone 3 and key 12 * 5 + 9 + 0 = 69; word
    // "0" makes tone 2 and key 12 * 4 + 9 + 7 = 64. Word "4" is the root again, an octave up, at
    // 81.
    return 12 * (staff.Octave + tone / 3) + root + Resolve({kind, chord->Location}, Triads, "kind of chord")[tone % 3];
}

/// Players lean on the first step of a bar and ease off between the beats.
int VelocityOf(const Staff& staff, std::size_t step)
{
    // A staff velocity of 80 gives 86, 72, 80, 72 over four steps. The lower bound is 1 because 0
    // would end a note instead of starting it.
    return std::clamp(staff.Velocity + (step == 0 ? 6 : step % 2 == 1 ? -8 : 0), 1, 127);
}

void AddStaff(const Score& score, std::size_t index, const std::vector<Bar>& chords, std::size_t barCount,
              std::vector<Note>& notes)
{
    const Staff& staff = score.Staves[index];
    const std::vector<Bar> bars = ReadBars(staff.Bars);
    if (bars.empty())
        return;
    // A repeated staff must end together with the piece: 2 bars go into 8, but 3 do not.
    if (barCount % bars.size() != 0)
        staff.Bars.front().Fail(std::to_string(bars.size()) + " bars do not go into " + std::to_string(barCount));

    // Notes from this index on are still sounding. "-" leaves it alone, so their end moves on,
    // even across a bar line; every other word moves it past the existing notes. Starting at the
    // end of the list keeps a leading "-" from stretching the previous staff's notes.
    std::size_t firstSounding = notes.size();
    for (std::size_t number = 0; number < barCount; ++number)
    {
        const Bar& bar = bars[number % bars.size()];
        // Only the first word of a chord bar counts; ReadBars guarantees that there is one.
        const Word* chord = chords.empty() ? nullptr : &chords[number % chords.size()].front();
        // With bars of 2 seconds, four words last 0.5 each. The second word of the fourth bar
        // starts at 3 * 2 + 0.5 = 6.5 and, unless held, ends at 6.97.
        const double stepLength = double(score.Bar) / double(bar.size());
        for (std::size_t step = 0; step < bar.size(); ++step)
        {
            const Word& word = bar[step];
            const double start = double(number) * score.Bar + double(step) * stepLength;
            if (*word != "-")
                firstSounding = notes.size();
            if (*word != "-" && *word != ".")
            {
                // Names joined by "+" start together. Their end is set just below, in this same
                // step.
                for (const std::string& name : Split(*word, '+'))
                    notes.push_back(
                        {index, KeyOf({name, word.Location}, staff, chord), VelocityOf(staff, step), start});
            }
            // A breath before the next note, so that a repeated one is struck anew.
            for (std::size_t held = firstSounding; held < notes.size(); ++held)
                notes[held].End = start + stepLength - std::min(0.03, stepLength / 8);
        }
    }
}

} // namespace

Performance ReadNotation(const Score& score)
{
    const std::vector<Bar> chords = ReadBars(score.Chords);
    std::size_t barCount = chords.size();
    for (const Staff& staff : score.Staves)
        barCount = std::max(barCount, ReadBars(staff.Bars).size());

    Performance performance{.Length = double(barCount) * score.Bar};
    // The notes come out staff by staff, not in order of time; Perform sorts them.
    for (std::size_t index = 0; index < score.Staves.size(); ++index)
        AddStaff(score, index, chords, barCount, performance.Notes);
    return performance;
}

} // namespace Brackenvow::Bake
