#pragma once

#include "game/foundation/data/TemplateLibrary.h"

#include <boost/describe/class.hpp>

namespace Brackenvow
{

struct GameHealthReactorData
{
    /// The number that floats up when health changes.
    TemplateLink Prefab;
};
BOOST_DESCRIBE_STRUCT(GameHealthReactorData, (), (Prefab))

} // namespace Brackenvow
