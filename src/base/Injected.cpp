/*
 * Gathers what an object under construction needs and meets it later from a scope. Collections
 * nest per thread: each Collecting remembers the one it displaced and restores it.
 */
#include "base/Injected.h"

#include "base/Container.h"
#include "base/TypeName.h"

namespace Brackenvow
{

namespace
{
thread_local Injection* current = nullptr;
}

void* Detail::Resolve(Container& scope, std::type_index type)
{
    return scope.Resolve(type);
}

void Detail::ThrowNotInjected(std::type_index type)
{
    throw ResolutionError(TypeName(type) +
                          " has not been injected. Create its user through a container, and use it only after the "
                          "constructor.");
}

Injection::Collecting::Collecting(Injection& injection) : _outer(std::exchange(current, &injection)) {}

Injection::Collecting::~Collecting()
{
    current = _outer;
}

void Injection::AddToCurrent(Need need)
{
    if (current)
        current->_needs.push_back(std::move(need));
}

void Injection::Apply(Container& scope)
{
    // Taking the list out first empties _needs, so a second Apply does nothing, even after a need
    // threw.
    for (const Need& need : std::exchange(_needs, {}))
        need(scope);
}

} // namespace Brackenvow
