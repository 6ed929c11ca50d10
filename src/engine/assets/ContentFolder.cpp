/*
 * Finds the content folder from the running program's own path, and reads whole files.
 */
#include "engine/assets/ContentFolder.h"

#include <fstream>
#include <stdexcept>

namespace Brackenvow
{
const std::filesystem::path& ContentFolder()
{
    // Programs are in build/<preset>/bin/, and their content in build/<preset>/content/.
    static const auto folder = (std::filesystem::canonical("/proc/self/exe") / "../../content").lexically_normal();
    // From build/dev/bin/game, the first ".." drops "game" and the second "bin", which leaves
    // build/dev/content.
    return folder;
}

std::string ReadContentFile(const std::filesystem::path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    // A file that yields fewer bytes than its size fails the read, and throws too.
    if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(bytes.size())))
        throw std::runtime_error("Could not read " + path.string());
    return bytes;
}
} // namespace Brackenvow
