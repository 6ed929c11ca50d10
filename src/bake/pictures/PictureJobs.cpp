/*
 * Plans one job for each set file and one for the icon table. Only the library is read while
 * planning, so a fault in it ends the whole run, whereas sets, drawings and glyphs are read inside
 * the jobs and a fault there fails just the jobs that read them.
 */
#include "bake/pictures/PictureJobs.h"

#include "bake/pictures/Collage.h"
#include "bake/pictures/Rasteriser.h"
#include "bake/pipeline/Files.h"

namespace Brackenvow::Bake
{

namespace fs = std::filesystem;

namespace
{

constexpr int MaxSide = 2048;

Outputs BakeSets(const std::vector<PictureSet>& sets, const Collage& collage)
{
    Outputs outputs;
    for (const PictureSet& set : sets)
    {
        const auto [width, height] = *set.Size;
        if (std::min(width, height) < 1 || std::max(width, height) > MaxSide)
            set.Size.Fail("each side must be from 1 to " + std::to_string(MaxSide) + " pixels");

        for (const auto& [name, picture] : set.Pictures)
        {
            Values values = *picture;
            // `merge` adds only the names that are still missing, so a picture's own values win
            // over the shared ones. It moves entries out of its source, hence the temporary copy.
            values.merge(Values(set.Shared));
            try
            {
                outputs[set.Folder + "/" + name + ".png"] = RasteriseToPng(collage.Compose(values), width, height);
            }
            catch (const std::runtime_error& error)
            {
                // Faults from the collage and the rasteriser do not know which picture they
                // concern; this puts its file and field in front.
                picture.Fail(error.what());
            }
        }
    }
    return outputs;
}

Outputs ListIcons(const std::vector<fs::path>& setFiles)
{
    JsonValue icons = JsonValue::Array();
    for (const fs::path& file : setFiles)
    {
        for (const PictureSet& set : ReadSource<std::vector<PictureSet>>(file))
        {
            if (set.Folder != "icons")
                continue;
            // A picture "axe" is written as icons/axe.png by BakeSets and listed here as
            // "icons/axe", without the extension.
            for (const auto& [name, picture] : set.Pictures)
                icons.Add(JsonValue::Object({{"id", name}, {"icon", "icons/" + name}}));
        }
    }
    return {{"data/IconsData.json", JsonValue::Object({{"iconVisuals", icons}}).Dump(2)}};
}

} // namespace

void PlanPictures(const fs::path& sources, std::vector<Job>& jobs)
{
    const fs::path folder = sources / "pictures";
    const fs::path libraryFile = folder / "library.json";
    const auto library = ReadSource<PictureLibrary>(libraryFile);
    const fs::path glyphFile = folder / library.Glyphs;
    const std::vector<fs::path> drawingFiles = ListFiles(folder / "drawings", ".svg");
    const std::vector<fs::path> setFiles = ListFiles(folder / "sets", ".json");

    for (const fs::path& file : setFiles)
    {
        // Which drawings a set uses shows only once its blanks are filled, so each set depends on
        // all of them, and a change to one drawing bakes every set again.
        std::vector<fs::path> inputs = drawingFiles;
        inputs.insert(inputs.end(), {file, libraryFile, glyphFile});
        // The job runs after this function has returned, and on another thread, so it must capture
        // copies, not references.
        jobs.push_back({"pictures/" + file.stem().string(), inputs, [=] {
                            std::map<std::string, std::string> drawings;
                            for (const fs::path& drawing : drawingFiles)
                                drawings[drawing.stem()] = ReadFile(drawing);
                            return BakeSets(ReadSource<std::vector<PictureSet>>(file),
                                            Collage(std::move(drawings), library.Palettes, ParseJsonFile(glyphFile)));
                        }});
    }
    // The table holds names and no pixels, so the set files are its only inputs.
    jobs.push_back({"icon-table", setFiles, [=] { return ListIcons(setFiles); }});
}

} // namespace Brackenvow::Bake
