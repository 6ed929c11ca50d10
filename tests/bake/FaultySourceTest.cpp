/*
 * Checks that a mistake in a source file is reported with the file, the field and the reason. A
 * small set of sources that bakes without errors is kept as text; each case swaps one snippet in
 * one file, plans and bakes everything and expects a single error. The set is closed: parts,
 * motions, props and glyphs are used across files, so a case can also break a reference from one
 * file to another.
 */
#include "bake/creatures/CreatureJobs.h"
#include "bake/environments/EnvironmentJobs.h"
#include "bake/pictures/PictureJobs.h"
#include "bake/pipeline/Bakery.h"
#include "bake/pipeline/Files.h"
#include "bake/sounds/SoundJobs.h"
#include "common/Paths.h"

#include <gmock/gmock.h>

namespace Brackenvow::Bake
{
namespace
{

constexpr char Blob[] = "creatures/types/Blob.json";
constexpr char Wardrobe[] = "creatures/wardrobe.json";
constexpr char Rigging[] = "creatures/rigging.json";
constexpr char Scenery[] = "environments/scenery.json";
constexpr char Meadow[] = "environments/places/Meadow.json";
constexpr char Icons[] = "pictures/sets/icons.json";
constexpr char Clicks[] = "sounds/clicks.json";
constexpr char Jig[] = "music/jig.json";

// The files lean on each other: the hat sits on Blob's socket, Blob's clip uses the motion "Nod",
// Meadow scatters the prop "Rock", and the icon needs the drawing, the glyph and the palette.
// Renaming one end breaks the other, so a new case may need its snippet changed in a particular
// file.
const std::map<std::string, std::string> SoundSources{
    {Blob, R"({"BodyScale": 2, "Triangles": 40, "Colors": {"Skin": "#ff8800"},
               "Bones": [{"Name": "Root"}, {"Name": "Head", "Parent": "Root"}],
               "Body": [{"Size": 0.1, "Bones": ["Head"], "Color": "Skin"}],
               "Sockets": {"Hat": {"At": [0, 0.1, 0]}}, "Skins": [{"Markings": []}],
               "Clips": {"IsIdle": {"Seconds": 1, "Motions": ["Nod"]}}})"},
    {Wardrobe, R"({"Parts": {"hat 1": [{"Socket": "Hat", "Lathe": [[0.1, 0], [0, 0.2]], "Sides": 5}]}})"},
    {Rigging, R"({"Controller": {}, "Motions": {"Nod": [{"Bone": "Head", "Swing": [5, 0, 0]}]}})"},
    {Scenery, R"({"Props": {"Rock": [{"Ball": 1}]}})"},
    {Meadow, R"({"Terrain": {"Radius": 3}, "Scatters": [{"Use": "Rock"}]})"},
    {"pictures/library.json", R"({"Glyphs": "glyphs.json", "Palettes": {"fire": {"Ink": "red"}}})"},
    {"pictures/glyphs.json", R"({"icons": {"dot": {"body": "<circle r='4'/>"}}})"},
    {"pictures/drawings/plain.svg", R"(<svg viewBox="0 0 8 8" fill="{{Ink}}">{{glyph:{{Glyph}}}}</svg>)"},
    {Icons, R"([{"Folder": "icons", "Size": [8, 8], "Shared": {"Drawing": "plain"},
                 "Pictures": {"spot": {"Glyph": "dot", "Palette": "fire"}}}])"},
    {Clicks, R"({"tap": {"Peak": 0.5, "Voices": [{"Pitch": [440]}]}})"},
    {Jig, R"({"Bar": 0.2, "Chords": ["Am | C | C"], "Staves": [{"Instrument": 1, "Bars": ["A4 1"]}]})"}};

/// Bakes the sound sources with one text in one file replaced.
std::vector<std::string> ErrorsWith(const std::string& file, const std::string& sound, const std::string& faulty)
{
    auto texts = SoundSources;
    // Replaces the first occurrence only, so a snippet must be long enough to hit the right place.
    // One that does not occur throws std::out_of_range, so a mistyped case fails instead of
    // passing unnoticed. An empty snippet replaces nothing.
    texts.at(file).replace(texts.at(file).find(sound), sound.size(), faulty);
    const Testing::TemporaryDirectory sources;
    // Kept from case to case, so that only what a case changes is baked again.
    static const Testing::TemporaryDirectory output;
    for (const auto& [name, text] : texts)
        WriteFile(sources.Path() / name, text);

    std::vector<Job> jobs;
    // Every planner adds to the same list, so each case bakes all kinds of content. An exception
    // thrown while planning would leave this function and fail the test, so even unreadable JSON
    // has to surface as an error of the run.
    for (const Planner plan : {PlanCreatures, PlanEnvironments, PlanPictures, PlanSounds})
        plan(sources.Path(), jobs);
    return Bakery(output.Path(), 1).Run(jobs).Errors;
}

TEST(FaultySource, FailsTheBakeWithItsFileAndField)
{
    // With nothing replaced there must be no error, or the cases below would prove nothing. The
    // test stops here otherwise.
    ASSERT_THAT(ErrorsWith(Blob, "", ""), testing::IsEmpty());

    const struct
    {
        // Report is what follows the file's name and may be just the beginning of the message. It
        // is empty for the Meadow case that loses its closing brace, as JSON that cannot be parsed
        // has no field to name.
        std::string File, Sound, Faulty, Report;
    } cases[] = {
        {Blob, R"("Size")", R"("Sise")", "Body[0].Sise"},
        {Blob, "[0, 0.1, 0]", "[0, 0.1]", "Sockets.Hat.At: expected 3 items"},
        {Blob, "#ff8800", "#ff88zz", "Colors.Skin: \"#ff88zz\" is not a colour"},
        {Blob, R"("Color": "Skin")", R"("Color": "Fur")", "Body[0].Color: there is no colour \"Fur\""},
        {Blob, R"(["Head"])", R"(["Neck"])", "Body[0].Bones[0]: there is no bone \"Neck\""},
        {Blob, R"(["Head"])", "[]", "Body: every solid"},
        {Blob, R"("Name": "Head")", R"("Name": "Root")", "Bones[1].Name: there already is"},
        {Blob, R"("Markings": [])", R"("Markings": ["Spots"])", "Skins[0].Markings[0]: there is no marking"},
        {Blob, R"("BodyScale": 2)", R"("BodyScale": 0)", "BodyScale: must be above 0"},
        {Blob, R"(["Nod"])", R"(["Wave"])", "Clips.IsIdle.Motions[0]: there is no motion"},
        {Wardrobe, R"("Hat")", R"("Cap")", "Parts.hat 1[0].Socket: there is no socket"},
        {Wardrobe, R"("Sides": 5)", R"("Sides": 2)", "Parts.hat 1[0].Sides: must be at least 3"},
        {Wardrobe, "[0, 0.2]", "[0, 2.2]", "Parts.hat 1: reaches into the health bar"},
        {Rigging, R"("Head")", R"("Tail")", "Motions.Nod[0].Bone: there is no bone"},
        {Rigging, R"("Controller": {})", R"("Controller": [])", "Controller: expected an object"},
        {Scenery, R"("Ball": 1)", R"("Use": "Rock")", "Props.Rock[0].Use: the prop \"Rock\" contains itself"},
        {Meadow, R"("Rock")", R"("Tree")", "Scatters[0].Use: there is no prop"},
        {Meadow, R"("Radius": 3)", R"("Radius": 0)", "Terrain.Radius: must be above 0"},
        {Meadow, "]}", "]", ""},
        {Icons, "dot", "dash", "[0].Pictures.spot: there is no glyph \"dash\""},
        {Icons, "fire", "ice", "[0].Pictures.spot: there is no palette"},
        {Icons, R"("Palette")", R"("Pallet")", "[0].Pictures.spot: there is no value \"Ink\""},
        {Icons, "dot", "{{Glyph}}", "[0].Pictures.spot: a drawing or a value includes itself"},
        {Icons, R"("Palette": "fire")", R"("Ink": "<")", "[0].Pictures.spot: the SVG cannot be drawn"},
        {Icons, "[8, 8]", "[8, 0]", "[0].Size: each side"},
        {Clicks, "440", "0", "tap.Voices[0].Pitch: a voice needs"},
        {Clicks, "0.5", "1.5", "tap: the peak"},
        {Jig, "A4", "H4", "Staves[0].Bars[0]: \"H4\""},
        {Jig, "A4 1", "A4 | 1", "Staves[0].Bars[0]: 2 bars do not go into 3"},
        {Jig, "Am", "Adim", "Chords[0]: there is no kind of chord"},
        {Jig, R"("Instrument": 1)", R"("Instrument": 200)", "Staves[0].Bars[0]: there are only instruments"},
    };
    // Exactly one error is allowed, so a fault must not set off further ones in jobs that depend
    // on the same file. For the first case it has to contain "creatures/types/Blob.json:
    // Body[0].Sise".
    for (const auto& [file, sound, faulty, report] : cases)
        EXPECT_THAT(ErrorsWith(file, sound, faulty), testing::ElementsAre(testing::HasSubstr(file + ": " + report)));
}

} // namespace
} // namespace Brackenvow::Bake
