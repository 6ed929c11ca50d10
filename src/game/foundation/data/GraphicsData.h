#pragma once

#include "engine/render/QualitySettings.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

namespace Brackenvow
{

BOOST_DESCRIBE_ENUM(QualitySettings::Smoothing, None, Filtered, Multisampled)
BOOST_DESCRIBE_ENUM(QualitySettings::Shadows, BlobsOnly, Scenery, Everything)
BOOST_DESCRIBE_STRUCT(QualitySettings, (), (RenderScale, Edges, Shadowing, ParticleShare))

struct GraphicsDataEntry
{
    /// The key of the level's label in the string table.
    std::string Name;
    QualitySettings Asset;
};
BOOST_DESCRIBE_STRUCT(GraphicsDataEntry, (), (Name, Asset))

/// The quality levels, lowest first.
struct GraphicsData
{
    std::vector<GraphicsDataEntry> GraphicsDataEntries;
};
BOOST_DESCRIBE_STRUCT(GraphicsData, (), (GraphicsDataEntries))

} // namespace Brackenvow
