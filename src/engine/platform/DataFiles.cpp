/*
 * Chooses the folder for the player's data and keeps the device identifier in a file there. A
 * well-formed identifier is read back as it is; a malformed file is moved aside and replaced by a
 * new one.
 */
#include "engine/platform/DataFiles.h"

#include "base/Log.h"
#include "base/PrivateFile.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace Brackenvow
{
namespace fs = std::filesystem;

namespace
{
constexpr size_t DeviceIdBytes = 16;

std::string NewDeviceId()
{
    std::array<uint8_t, DeviceIdBytes> bytes{};
    if (getentropy(bytes.data(), bytes.size()) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot make a device identifier");
    // Two digits for each byte, with 10 as "0a", so the text is always the 32 digits that
    // `LoadOrCreateDeviceId` checks for.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}
} // namespace

fs::path DefaultDataFolder()
{
    // A relative path is passed over in favour of the home folder, as it would depend on where the
    // game was started.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "brackenvow";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/brackenvow";
    throw std::runtime_error("There is no home folder to keep the game's data in; name one with --data DIR");
}

void SetDamagedFileAside(const fs::path& file)
{
    std::error_code error;
    // Tries "device-id.damaged", then "device-id.2.damaged" and so on, because renaming onto an
    // existing file would replace it.
    fs::path refuge = file.string() + ".damaged";
    for (int number = 2; fs::exists(refuge, error); ++number)
        refuge = fmt::format("{}.{}.damaged", file.string(), number);
    fs::rename(file, refuge, error);
    // A failure is logged and not thrown, so the caller carries on either way.
    if (error)
        Log::Error(fmt::format("{} is damaged and cannot be set aside: {}", file.string(), error.message()));
    else
        Log::Warning(fmt::format("{} is damaged and was set aside as {}", file.string(), refuge.string()));
}

std::string LoadOrCreateDeviceId(const fs::path& dataFolder)
{
    const fs::path file = dataFolder / "device-id";
    std::string id;
    if (fs::exists(file))
    {
        std::ifstream stream(file);
        // A new identifier would be a new account, so a file that merely cannot be opened is left alone.
        if (!stream)
            throw std::runtime_error("Cannot read " + file.string());
        // Reads up to the first white space, which leaves out the line break written below. An
        // empty file gives an empty identifier and so counts as damaged.
        stream >> id;
        if (id.size() == 2 * DeviceIdBytes && id.find_first_not_of("0123456789abcdef") == id.npos)
            return id;
        SetDamagedFileAside(file);
    }
    id = NewDeviceId();
    ReplacePrivateFile(file, id + "\n");
    return id;
}
} // namespace Brackenvow
