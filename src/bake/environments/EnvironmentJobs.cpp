/*
 * Plans one job per place file, each writing a single landscape model. The shared scenery file is
 * listed as an input of every job, next to the place itself.
 */
#include "bake/environments/EnvironmentJobs.h"

#include "bake/environments/Landscape.h"
#include "bake/pipeline/Files.h"

namespace Brackenvow::Bake
{

void PlanEnvironments(const std::filesystem::path& sources, std::vector<Job>& jobs)
{
    const auto sceneryFile = sources / "environments/scenery.json";
    for (const auto& file : ListFiles(sources / "environments/places", ".json"))
    {
        const std::string name = "environments/" + file.stem().string();
        // Copies the paths and the name, as it runs after this loop has ended. Both sources are
        // locals that live until Write returns, as Landscape requires.
        const auto write = [=] {
            const auto scenery = ReadSource<ScenerySource>(sceneryFile);
            const auto place = ReadSource<EnvironmentSource>(file);
            return Outputs{{"models/" + name + ".glb", Landscape(place, scenery).Write()}};
        };
        jobs.push_back({name, {file, sceneryFile}, write});
    }
}

} // namespace Brackenvow::Bake
