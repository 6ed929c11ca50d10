#pragma once

#include <string>
#include <typeindex>

namespace Brackenvow
{

/// The type's qualified name as the source spells it, for messages.
std::string TypeName(std::type_index type);

} // namespace Brackenvow
