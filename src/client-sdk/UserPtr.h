#pragma once

#include "shared-data/records/UserRecords.h"

namespace Brackenvow::Sdk
{

/// The signed-in user's record is replaced whole and never changed, so any thread may keep and read one.
using UserPtr = std::shared_ptr<const CurrentUserDto>;

} // namespace Brackenvow::Sdk
