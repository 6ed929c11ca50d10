#pragma once

#include "bake/pipeline/Job.h"

namespace Brackenvow::Bake
{

/// For each file in pictures/sets/, its PNG files; and `data/IconsData.json`, which lists those that go to `icons/`.
void PlanPictures(const std::filesystem::path& sources, std::vector<Job>& jobs);

} // namespace Brackenvow::Bake
