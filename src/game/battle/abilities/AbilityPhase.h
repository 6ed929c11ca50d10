#pragma once

#include "shared-data/records/Enumerations.h"

#include <memory>
#include <string>

namespace Brackenvow
{

class AbilityExecutor;
class AbilityTargetSelector;

/// One phase of an ability as the battle aims it and plays it.
struct AbilityPhase
{
    std::shared_ptr<AbilityTargetSelector> TargetSelector;
    /// Null for a range type that this client does not know.
    std::shared_ptr<AbilityExecutor> Executor;
    AbilityRangedTrajectoryType TrajectoryType{};
    AbilityRangeType RangeType{};
    std::string StartVfxName;
    std::string ProjectileVfxName;
    float ProjectileVfxDuration = 0;
    std::string EndVfxName;
    std::string StartAudioName;
    std::string ProjectileAudioName;
    std::string EndAudioName;
};

/// What an ability's card shows.
struct AbilityVisualData
{
    int Rarity = 0;
    int FrameId = 0;
    int IconId = 0;
    int DescriptionId = 0;
    std::string Name;
    std::string Description;
};

} // namespace Brackenvow
