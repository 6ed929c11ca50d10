#pragma once

#include "bake/creatures/Creature.h"
#include "bake/pipeline/Job.h"

namespace Brackenvow::Bake
{

/// The name of the node that holds a body's bones.
inline constexpr char RigName[] = "Rig";

/// The skins, parts, clips and animator controller of one type.
Outputs WriteCreature(const Creature& creature, const RiggingSource& rigging);

} // namespace Brackenvow::Bake
