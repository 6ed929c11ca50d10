#pragma once

#include <stdexcept>

namespace Brackenvow
{

/// A hub payload could not be written or read.
class PayloadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Brackenvow
