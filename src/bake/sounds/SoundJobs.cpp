/*
 * Turns the JSON sources of effects and tunes into WAV outputs, through jobs that read and render
 * their file when they run. An effect is synthesised in mono with its notes mixed in, faded, then
 * scaled to its own peak. A tune is performed with a tail, closed into a loop, then scaled by
 * loudness. In both, scaling comes last, since the earlier steps change the levels it is measured
 * from.
 */
#include "bake/sounds/SoundJobs.h"

#include "bake/pipeline/Files.h"
#include "bake/sounds/Orchestra.h"
#include "bake/sounds/Synthesiser.h"

namespace Brackenvow::Bake
{

namespace fs = std::filesystem;

namespace
{

/// How long the last notes of a tune may ring on into its start, in seconds.
constexpr double RingOut = 3;
/// All tunes are equally loud, and leave room for the effects on top of them.
constexpr float TuneLoudness = 0.07f;
constexpr float TunePeak = 0.5f;

Recording RecordSound(const Located<SoundSource>& sound)
{
    if (sound->Peak <= 0 || sound->Peak >= 1)
        sound.Fail("the peak must be between 0 and 1");

    Recording recording = Synthesise(sound->Voices, sound->Length);
    if (const auto& score = sound->Notes)
        recording.Mix(Perform(score->Staves, ReadNotation(*score).Notes, sound->Length));
    recording.FadeOut(sound->Length / 4);
    // The gain below divides by this peak.
    if (recording.Peak() == 0)
        sound.Fail("it is silent");
    recording.Amplify(sound->Peak / recording.Peak());
    return recording;
}

Outputs BakeSounds(const fs::path& file)
{
    Outputs outputs;
    for (const auto& [name, sound] : ReadSource<std::map<std::string, Located<SoundSource>>>(file))
        outputs["sounds/" + name + ".wav"] = RecordSound(sound).EncodeWav();
    return outputs;
}

Outputs BakeTune(const fs::path& file)
{
    const auto score = ReadSource<Located<Score>>(file);
    const Performance performance = ReadNotation(*score);
    // CloseLoop takes a remainder by the length in frames, so a tune that rounds to no frames must
    // not get that far.
    if (performance.Notes.empty() || Recording::FramesIn(performance.Length) == 0)
        score.Fail("it is silent");

    Recording recording = Perform(score->Staves, performance.Notes, performance.Length + RingOut);
    // The tail has to reach zero before it is folded over the start, or its cut end would click
    // there.
    recording.FadeOut(RingOut / 2);
    recording.CloseLoop(performance.Length);
    // The smaller gain wins. A loudness of 0.07 with a peak of 1 gives gains of 1 and 0.5, so that
    // tune is halved and stays below the loudness target.
    recording.Amplify(std::min(TuneLoudness / recording.Loudness(), TunePeak / recording.Peak()));
    return {{"music/" + file.stem().string() + ".wav", recording.EncodeWav()}};
}

} // namespace

void PlanSounds(const fs::path& sources, std::vector<Job>& jobs)
{
    // The closure copies the path, as the loop variable does not outlast its iteration.
    for (const fs::path& file : ListFiles(sources / "music", ".json"))
        jobs.push_back({"music/" + file.stem().string(), {file}, [=] { return BakeTune(file); }});
    for (const fs::path& file : ListFiles(sources / "sounds", ".json"))
        jobs.push_back({"sounds/" + file.stem().string(), {file}, [=] { return BakeSounds(file); }});
}

} // namespace Brackenvow::Bake
