#pragma once

#include <string_view>

namespace Brackenvow::Bench
{

/// One of the kernel's figures for this process, such as "VmRSS:" or "VmHWM:", in megabytes. The stand-in that a
/// benchmark starts runs in the same process, so its memory counts too.
double Megabytes(std::string_view field);

} // namespace Brackenvow::Bench
