#pragma once

#include <boost/describe/enum.hpp>

namespace Brackenvow
{

BOOST_DEFINE_ENUM_CLASS(HubConnectionState, Disconnected, Connected, Connecting, Reconnecting)

} // namespace Brackenvow
