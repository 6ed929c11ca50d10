#pragma once

#include "bake/pipeline/Job.h"

namespace Brackenvow::Bake
{

/// For each file in sounds/, `sounds/<name>.wav` of every sound in it; for each in music/, the loop `music/<file>.wav`.
void PlanSounds(const std::filesystem::path& sources, std::vector<Job>& jobs);

} // namespace Brackenvow::Bake
