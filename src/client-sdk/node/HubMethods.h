#pragma once

#include "shared-data/payload/HubMethods.h"

namespace Brackenvow::Sdk
{

/// The names on a game node's hub, which the node reads from the same place.
namespace HubMethods = Brackenvow::HubMethods;

} // namespace Brackenvow::Sdk
