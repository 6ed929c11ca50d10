#include "bake/creatures/CreatureJobs.h"
#include "bake/environments/EnvironmentJobs.h"
#include "bake/pipeline/Bakery.h"
#include "bake/pipeline/Files.h"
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

const std::map<std::string, std::string> SoundSources{
    {Blob, R"({"BodyScale": 2, "Triangles": 40, "Colors": {"Skin": "#ff8800"},
               "Bones": [{"Name": "Root"}, {"Name": "Head", "Parent": "Root"}],
               "Body": [{"Size": 0.1, "Bones": ["Head"], "Color": "Skin"}],
               "Sockets": {"Hat": {"At": [0, 0.1, 0]}}, "Skins": [{"Markings": []}],
               "Clips": {"IsIdle": {"Seconds": 1, "Motions": ["Nod"]}}})"},
    {Wardrobe, R"({"Parts": {"hat 1": [{"Socket": "Hat", "Lathe": [[0.1, 0], [0, 0.2]], "Sides": 5}]}})"},
    {Rigging, R"({"Controller": {}, "Motions": {"Nod": [{"Bone": "Head", "Swing": [5, 0, 0]}]}})"},
    {Scenery, R"({"Props": {"Rock": [{"Ball": 1}]}})"},
    {Meadow, R"({"Terrain": {"Radius": 3}, "Scatters": [{"Use": "Rock"}]})"}};

/// Bakes the sound sources with one text in one file replaced.
std::vector<std::string> ErrorsWith(const std::string& file, const std::string& sound, const std::string& faulty)
{
    auto texts = SoundSources;
    texts.at(file).replace(texts.at(file).find(sound), sound.size(), faulty);
    const Testing::TemporaryDirectory sources, output;
    for (const auto& [name, text] : texts)
        WriteFile(sources.Path() / name, text);

    std::vector<Job> jobs;
    PlanCreatures(sources.Path(), jobs);
    PlanEnvironments(sources.Path(), jobs);
    return Bakery(output.Path(), 1).Run(jobs).Errors;
}

TEST(FaultySource, FailsTheBakeWithItsFileAndField)
{
    ASSERT_THAT(ErrorsWith(Blob, "", ""), testing::IsEmpty());

    const struct
    {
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
    };
    for (const auto& [file, sound, faulty, report] : cases)
        EXPECT_THAT(ErrorsWith(file, sound, faulty), testing::ElementsAre(testing::HasSubstr(file + ": " + report)));
}

} // namespace
} // namespace Brackenvow::Bake
