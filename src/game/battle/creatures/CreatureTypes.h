#pragma once

#include "engine/scene/Handle.h"

#include <vector>

namespace Brackenvow
{

class WorldCreature;

using CreatureList = std::vector<Handle<WorldCreature>>;

/// The targets of a whole cast: by loop, then by phase.
using CreatureTargets = std::vector<std::vector<CreatureList>>;

enum class CreatureState
{
    Normal,
    Selected,
    Dead,
};

/// The part that a creature plays while a card is aimed, which its outline shows.
enum class UnitOutline
{
    None,
    Current,
    Possible,
    Target,
};

enum class CreatureAnimationType
{
    Melee,
    Ranged,
    Cast,
};

struct HealthChangeContext
{
    float Current = 0;
    float Previous = 0;
    float MaxHealth = 0;
};

} // namespace Brackenvow
