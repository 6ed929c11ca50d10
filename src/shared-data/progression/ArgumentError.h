#pragma once

#include <stdexcept>
#include <string>

namespace Brackenvow
{

/// An invalid argument that says which one it was.
class ArgumentError : public std::invalid_argument
{
public:
    /// `parameterName` must be a literal.
    ArgumentError(const std::string& message, const char* parameterName)
        : std::invalid_argument(message), _parameterName(parameterName)
    {}

    std::string_view ParameterName() const { return _parameterName; }

private:
    std::string_view _parameterName;
};

} // namespace Brackenvow
