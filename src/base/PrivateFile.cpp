/*
 * Writes the contents to a uniquely named draft beside the target, flushes it to disk, then
 * renames it over the target; on failure the draft is removed.
 */
#include "base/PrivateFile.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace Brackenvow
{

namespace
{

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        // A write may be partial: 600 of 1000 bytes leaves 400 for the next round. An interrupted
        // one is retried unchanged.
        bytes.remove_prefix(written < 0 ? 0 : written);
    }
    return fsync(descriptor) == 0;
}

} // namespace

void ReplacePrivateFile(const std::filesystem::path& file, std::string_view contents)
{
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    const bool replaced = descriptor >= 0 && WriteAll(descriptor, contents) && rename(draft.c_str(), file.c_str()) == 0;
    // Saved before `close` and `unlink` can overwrite it.
    const int reason = errno;
    if (descriptor >= 0)
        close(descriptor);
    if (replaced)
        return;
    if (descriptor >= 0)
        unlink(draft.c_str());
    throw std::system_error(reason, std::generic_category(), "Cannot write " + file.string());
}

} // namespace Brackenvow
