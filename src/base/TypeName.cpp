/*
 * Demangles a type's name through the C++ ABI library, frees the buffer it allocated, and falls
 * back to the raw name.
 */
#include "base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Brackenvow
{

std::string TypeName(std::type_index type)
{
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

} // namespace Brackenvow
