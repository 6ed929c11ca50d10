#pragma once

#include "bake/pipeline/Job.h"

namespace Brackenvow::Bake
{

/// A job for each file in creatures/types/, and one for the tables that cover them all.
void PlanCreatures(const std::filesystem::path& sources, std::vector<Job>& jobs);

} // namespace Brackenvow::Bake
