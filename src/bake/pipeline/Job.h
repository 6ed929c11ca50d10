#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Brackenvow::Bake
{

/// The bytes of baked files, by their paths below the output folder.
using Outputs = std::map<std::string, std::string>;

/// A piece of baking that depends on nothing but its input files. Jobs run side by side, each on any thread.
struct Job
{
    /// Unique, and usable as a relative path.
    std::string Name;
    /// Every file that `Run` reads. The job runs again only when one of them changes.
    std::vector<std::filesystem::path> Inputs;
    /// Throws when a source is faulty, naming the file and the field.
    std::function<Outputs()> Run;
};

/// Adds the jobs for one kind of source found below `sources`.
using Planner = void (*)(const std::filesystem::path& sources, std::vector<Job>& jobs);

} // namespace Brackenvow::Bake
