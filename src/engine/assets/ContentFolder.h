#pragma once

#include <filesystem>
#include <string>

namespace Brackenvow
{
/// Where the game's content is, found from the place of the running program.
const std::filesystem::path& ContentFolder();

/// The whole of a file. Throws std::runtime_error, naming it, when it cannot be read. Any thread.
std::string ReadContentFile(const std::filesystem::path& path);
} // namespace Brackenvow
