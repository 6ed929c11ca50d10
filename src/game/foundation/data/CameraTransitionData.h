#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <map>

namespace Brackenvow
{

/// The spots of the village that the menu's camera glides between.
BOOST_DEFINE_ENUM_CLASS(CameraLocation, MainMenu, Login, ModeSelection, PartySelection, CreatureInfo, Shop)

struct CameraTransitionData
{
    /// The seconds that the camera takes to get there; 0 for a location without an entry.
    float GetTimeForLocation(CameraLocation location) const
    {
        return Transitions.contains(location) ? Transitions.at(location) : 0;
    }

    std::map<CameraLocation, float> Transitions;
};
BOOST_DESCRIBE_STRUCT(CameraTransitionData, (), (Transitions))

} // namespace Brackenvow
