#pragma once

#include "base/EnumNames.h"

#include <map>
#include <memory>
#include <stdexcept>

namespace Brackenvow
{

/// One stateless behaviour for each member of an enumeration.
template <class Kind, class Behaviour>
using KindRegistry = std::map<Kind, std::shared_ptr<const Behaviour>>;

/// Throws std::out_of_range for a kind without a behaviour, such as one that only a newer server knows.
template <class Kind, class Behaviour>
const Behaviour& LookUpKind(const KindRegistry<Kind, Behaviour>& registry, Kind kind, std::string_view noun)
{
    const auto entry = registry.find(kind);
    if (entry == registry.end() || !entry->second)
        throw std::out_of_range("No " + std::string(noun) + " is registered for the kind " + EnumName(kind) + ".");
    return *entry->second;
}

} // namespace Brackenvow
