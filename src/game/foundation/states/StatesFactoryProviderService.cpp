/*
 * Finds factories by exact type; an unregistered type throws, so `Create` can use the result
 * without a null test.
 */
#include "game/foundation/states/StatesFactoryProviderService.h"

#include "base/TypeName.h"

#include <fmt/core.h>

namespace Brackenvow
{

IStateFactory& StatesFactoryProviderService::FactoryOf(std::type_index type) const
{
    const auto factory = _stateFactories.find(type);
    if (factory == _stateFactories.end())
        throw std::logic_error(fmt::format("No factory found for type {0}", TypeName(type)));
    return *factory->second;
}

} // namespace Brackenvow
