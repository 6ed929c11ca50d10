/*
 * Makes sure of the data folder at the start, but fetches the device identifier only when it is
 * first asked for, and then keeps it.
 */
#include "engine/platform/Application.h"

#include "engine/platform/DataFiles.h"

namespace Brackenvow
{

Application::Application(std::filesystem::path dataFolder, std::vector<std::string> commandLine)
    : _dataFolder(std::move(dataFolder)), _commandLine(std::move(commandLine))
{
    std::error_code error;
    // True only if the folder was newly made, so the permissions of an existing one stay as they
    // are.
    if (std::filesystem::create_directories(_dataFolder, error))
        std::filesystem::permissions(_dataFolder, std::filesystem::perms::owner_all, error);
    if (error)
        throw std::system_error(error, "Cannot create the data folder " + _dataFolder.string());
}

const std::string& Application::DeviceId()
{
    if (_deviceId.empty())
        _deviceId = LoadOrCreateDeviceId(_dataFolder);
    return _deviceId;
}

} // namespace Brackenvow
