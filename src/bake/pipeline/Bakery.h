#pragma once

#include "bake/pipeline/Job.h"

#include <cstdint>
#include <span>

namespace Brackenvow::Bake
{

struct BakeReport
{
    /// How many jobs had to run, and succeeded.
    int Baked = 0;
    std::vector<std::string> Errors;
};

/// Keeps an output folder in step with a list of jobs. For each job it stores a receipt there: the hash of the inputs
/// and the files written. One bakery at a time may work on a folder.
class Bakery
{
public:
    /// Everything is baked anew when `version` changes; pass a hash of the baking program.
    Bakery(std::filesystem::path folder, std::uint64_t version);

    /// Runs, on all cores, the jobs whose inputs changed or whose outputs are gone, and deletes the files that no job
    /// makes any more. A job that fails does not stop the others, and is tried again next time.
    BakeReport Run(std::span<const Job> jobs) const;

private:
    /// False when the outputs were up to date.
    bool Refresh(const Job& job) const;
    void RemoveOutputsOfVanishedJobs(std::span<const Job> jobs) const;

    std::filesystem::path _folder;
    std::filesystem::path _receipts;
    std::uint64_t _version;
};

} // namespace Brackenvow::Bake
