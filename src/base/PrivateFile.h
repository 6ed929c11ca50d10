#pragma once

#include <filesystem>
#include <string_view>

namespace Brackenvow
{

/// Gives `file` new contents that only its owner can read. A crash leaves the old contents or the new, never a mixture.
/// Throws an error that names the file.
void ReplacePrivateFile(const std::filesystem::path& file, std::string_view contents);

} // namespace Brackenvow
