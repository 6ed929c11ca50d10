/*
 * Renders notes to stereo samples with FluidSynth. Perform splits each note into a start and an
 * end event, sorts them by time, and alternates between recording up to the next event and
 * applying it. Each call has a synthesiser of its own, so performances on different threads share
 * no playing state.
 */
#include "bake/sounds/Orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace Brackenvow::Bake
{

namespace
{

constexpr int DrumBank = 128;
constexpr int PanControl = 10;
constexpr int ReverbControl = 91;

/// A synthesiser with one channel for each staff.
class Orchestra
{
public:
    explicit Orchestra(const std::vector<Staff>& staves)
    {
        // The first synthesiser fills tables that all of them share, and does not make the others wait for it.
        static std::mutex starting;
        const std::lock_guard lock(starting);

        _settings.reset(new_fluid_settings());
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", Recording::Rate);
        fluid_settings_setnum(_settings.get(), "synth.gain", 1);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.6);
        fluid_settings_setnum(_settings.get(), "synth.reverb.damp", 0.4);
        _synth.reset(new_fluid_synth(_settings.get()));
        // A synthesiser that could not be made is reported in the same way as a font that could
        // not be loaded.
        const int font = _synth ? fluid_synth_sfload(_synth.get(), BRACKENVOW_SOUND_FONT, 0) : FLUID_FAILED;
        if (font == FLUID_FAILED)
            throw std::runtime_error(BRACKENVOW_SOUND_FONT ": cannot be loaded");

        // A channel's number is its staff's position in the list, the same number that a note
        // carries in `Staff`.
        for (int channel = 0; const Staff& staff : staves)
            Seat(staff, channel++, font);
    }

    /// A velocity of 0 ends the note.
    void Play(int channel, int key, int velocity) { fluid_synth_noteon(_synth.get(), channel, key, velocity); }

    void Record(float* stereo, std::size_t frames)
    {
        // Both channels go to one buffer, left from index 0 and right from index 1, each in steps
        // of 2, so the samples interleave.
        fluid_synth_write_float(_synth.get(), int(frames), stereo, 0, 2, stereo, 1, 2);
    }

private:
    void Seat(const Staff& staff, int channel, int font)
    {
        const bool isDrums = staff.Instrument == 0;
        // Instruments count from 1 and programs from 0, which leaves instrument 0 free to mean
        // drums.
        const int program = isDrums ? 0 : staff.Instrument - 1;
        // A staff without bars may fail here unnoticed: it plays nothing, and has no line to
        // report the fault at.
        if (fluid_synth_program_select(_synth.get(), channel, font, isDrums ? DrumBank : 0, program) == FLUID_FAILED &&
            !staff.Bars.empty())
            staff.Bars.front().Fail("there are only instruments 0 to 128, and 16 staves");
        // A pan of -1 gives 1, 0 gives the centre, 64, and 1 gives 127; values further out are
        // clamped to what a controller can hold.
        fluid_synth_cc(_synth.get(), channel, PanControl, std::clamp(int(64 + 63 * staff.Pan), 0, 127));
        fluid_synth_cc(_synth.get(), channel, ReverbControl, isDrums ? 35 : 70);
    }

    // Members are destroyed in reverse order. The settings have to stay above the synthesiser,
    // which uses them until it is deleted.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> _settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> _synth{nullptr, delete_fluid_synth};
};

} // namespace

Recording Perform(const std::vector<Staff>& staves, const std::vector<Note>& notes, double seconds)
{
    // Frame, velocity, channel and key: in this order, a note ends before another starts at the same instant.
    std::vector<std::tuple<std::size_t, int, int, int>> events;
    for (const Note& note : notes)
    {
        events.emplace_back(Recording::FramesIn(note.Start), note.Velocity, int(note.Staff), note.Key);
        events.emplace_back(Recording::FramesIn(note.End), 0, int(note.Staff), note.Key);
    }
    // If key 60 is struck again at frame 4410, (4410, 0, 0, 60) sorts before (4410, 80, 0, 60).
    // The other way round, the end would silence the new note.
    std::ranges::sort(events);

    Orchestra orchestra(staves);
    Recording recording(2, seconds);
    std::size_t recorded = 0;
    const auto recordUntil = [&](std::size_t frame) {
        // Events past the end of the recording add no frames. As the events are sorted, `end` is
        // never below `recorded`, so the unsigned difference below cannot wrap around.
        const std::size_t end = std::min(frame, recording.Frames());
        orchestra.Record(recording.Samples.data() + 2 * recorded, end - recorded);
        recorded = end;
    };
    for (const auto& [frame, velocity, channel, key] : events)
    {
        // An event affects only what is rendered after it, so the time before it must be recorded
        // first. Events at the same frame have nothing to record between them.
        recordUntil(frame);
        orchestra.Play(channel, key, velocity);
    }
    // Fills the rest of the recording, where the last notes and the reverb fade out.
    recordUntil(recording.Frames());
    return recording;
}

} // namespace Brackenvow::Bake
