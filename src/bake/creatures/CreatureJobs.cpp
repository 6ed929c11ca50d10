/*
 * Plans the creature work without doing it: one job for each type file, and one that goes through
 * all types for the shared tables. The sources are read only when a job's function runs.
 */
#include "bake/creatures/CreatureJobs.h"

#include "bake/creatures/CreatureFiles.h"
#include "bake/creatures/CreatureTables.h"
#include "bake/pipeline/Files.h"

namespace Brackenvow::Bake
{

void PlanCreatures(const std::filesystem::path& sources, std::vector<Job>& jobs)
{
    const auto wardrobe = sources / "creatures/wardrobe.json";
    const auto rigging = sources / "creatures/rigging.json";
    const auto types = ListFiles(sources / "creatures/types", ".json");

    // Captures by value, because the job outlives this call and its local paths.
    const auto writeTables = [=] {
        const auto shared = ReadSource<RiggingSource>(rigging);
        // The tables keep a reference to the rigging, so it is declared first and lives longer.
        CreatureTables tables(shared);
        for (const auto& type : types)
            tables.Add(Creature(type, wardrobe));
        return tables.Write();
    };
    auto everything = types;
    everything.insert(everything.end(), {wardrobe, rigging});
    jobs.push_back({"creature-tables", everything, writeTables});

    for (const auto& type : types)
    {
        const auto write = [=] { return WriteCreature(Creature(type, wardrobe), ReadSource<RiggingSource>(rigging)); };
        jobs.push_back({"creatures/" + type.stem().string(), {type, wardrobe, rigging}, write});
    }
}

} // namespace Brackenvow::Bake
