#pragma once

#include "bake/pipeline/Source.h"

// What a composer writes in content/art/sounds/ and content/art/music/. docs/art.md explains the notation.
namespace Brackenvow::Bake
{

BOOST_DEFINE_ENUM_CLASS(Waveform, Sine, Triangle, Saw, Noise)

/// A synthesised sound that swells, glides and dies away. Times are in seconds, pitches in hertz.
struct Voice
{
    Waveform Wave = Waveform::Sine;
    float Start = 0;
    float Length = 0.2f;
    float Attack = 0.004f;
    /// How steeply it dies away after the attack; 1 is a straight line.
    float Decay = 2;
    float Gain = 1;
    /// Evenly spaced stops. Noise is filtered to a band around its pitch.
    Located<std::vector<float>> Pitch;
    /// How narrow the band of noise is.
    float Resonance = 1;
    /// Wobbles a second, and how much of the pitch and of the loudness they take.
    float Wobble = 0;
    float Vibrato = 0;
    float Tremolo = 0;
    /// It sounds this many times, scattered over `Scatter` seconds and `Detune` octaves either way.
    int Count = 1;
    float Scatter = 0;
    float Detune = 0;
};
BOOST_DESCRIBE_STRUCT(Voice, (),
                      (Wave, Start, Length, Attack, Decay, Gain, Pitch, Resonance, Wobble, Vibrato, Tremolo, Count,
                       Scatter, Detune))

/// What one instrument plays.
struct Staff
{
    /// A General MIDI program, counted from 1; 0 is the drum kit.
    int Instrument = 1;
    int Velocity = 90;
    /// From -1, left, to 1, right.
    float Pan = 0;
    /// The octave of the chord's root, for notes that are written as tones of the chord.
    int Octave = 3;
    /// Lines of bars, repeated for as long as the piece lasts.
    std::vector<Located<std::string>> Bars;
};
BOOST_DESCRIBE_STRUCT(Staff, (), (Instrument, Velocity, Pan, Octave, Bars))

struct Score
{
    /// The length of a bar in seconds.
    float Bar = 2;
    /// Lines of bars, with one chord in each.
    std::vector<Located<std::string>> Chords;
    std::vector<Staff> Staves;
};
BOOST_DESCRIBE_STRUCT(Score, (), (Bar, Chords, Staves))

/// A sound effect: voices, a few notes, or both.
struct SoundSource
{
    /// In seconds. Whatever still rings then is faded out.
    float Length = 0.5f;
    /// The loudest sample, as a share of full scale.
    float Peak = 0.3f;
    std::vector<Voice> Voices;
    std::optional<Score> Notes;
};
BOOST_DESCRIBE_STRUCT(SoundSource, (), (Length, Peak, Voices, Notes))

} // namespace Brackenvow::Bake
