/*
 * Gives the tests their source, build output and scratch folders, the first two from paths fixed
 * at compile time.
 */
#include "common/Paths.h"

#include <cstdlib>

namespace Brackenvow::Testing
{

std::filesystem::path SourceDirectory()
{
    return BRACKENVOW_SOURCE_DIR;
}

std::filesystem::path ProgramDirectory()
{
    return std::filesystem::path(BRACKENVOW_BUILD_DIR) / "bin";
}

std::filesystem::path ContentDirectory()
{
    return std::filesystem::path(BRACKENVOW_BUILD_DIR) / "content";
}

TemporaryDirectory::TemporaryDirectory()
{
    std::string pattern = std::filesystem::temp_directory_path() / "brackenvow-XXXXXX";
    // mkdtemp writes the chosen name over the six X's in place, so pattern holds the real path
    // from here on.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot create " + pattern);
    _path = pattern;
}

TemporaryDirectory::~TemporaryDirectory()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Brackenvow::Testing
