#pragma once

#include <stdexcept>

namespace Brackenvow::Net
{

/// A peer could not be reached, went away, kept silent or broke its protocol.
class NetworkError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Brackenvow::Net
