/*
 * Gathers the jobs of all planners into one list before any of them runs, since the bakery deletes
 * the outputs of jobs that its list lacks. The exit code is 2 for a wrong call, 1 when planning or
 * any job failed, and 0 otherwise.
 */
#include "bake/creatures/CreatureJobs.h"
#include "bake/environments/EnvironmentJobs.h"
#include "bake/pictures/PictureJobs.h"
#include "bake/pipeline/Bakery.h"
#include "bake/pipeline/Files.h"
#include "bake/sounds/SoundJobs.h"

#include <fmt/core.h>

using namespace Brackenvow::Bake;

namespace
{

/// One entry for each kind of source.
constexpr Planner Planners[] = {PlanCreatures, PlanEnvironments, PlanPictures, PlanSounds};

} // namespace

int main(int count, char** arguments)
{
    if (count != 3)
    {
        fmt::print(stderr, "Usage: brackenvow-bake <source folder> <output folder>\n");
        return 2;
    }
    try
    {
        std::vector<Job> jobs;
        for (const Planner plan : Planners)
            plan(arguments[1], jobs);

        // On Linux, /proc/self/exe leads to the running executable, wherever it was started from.
        const Bakery bakery(arguments[2], HashOf(ReadFile("/proc/self/exe")));
        const BakeReport report = bakery.Run(jobs);
        for (const std::string& error : report.Errors)
            fmt::print(stderr, "error: {}\n", error);
        if (report.Baked > 0)
            fmt::print("Baked {} of {} sources.\n", report.Baked, jobs.size());
        return report.Errors.empty() ? 0 : 1;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
