#pragma once

#include <string>

namespace Brackenvow::StandIn
{

/// 256 bits that nobody can guess, in hexadecimal. The server's seed plays no part.
std::string NewSecret();

/// What is stored in place of a token or a device identifier, so that the database signs nobody in.
std::string HashSecret(std::string_view secret);

} // namespace Brackenvow::StandIn
