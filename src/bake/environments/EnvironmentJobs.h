#pragma once

#include "bake/pipeline/Job.h"

namespace Brackenvow::Bake
{

/// A job for each file in environments/places/.
void PlanEnvironments(const std::filesystem::path& sources, std::vector<Job>& jobs);

} // namespace Brackenvow::Bake
