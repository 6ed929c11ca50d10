#pragma once

#include "engine/scene/System.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Brackenvow
{

/// What the game may know of the process and the device that it runs on. Owned by the world; main thread.
class Application final : public System
{
public:
    /// Creates the folder if need be. Throws an error that names it when that fails.
    Application(std::filesystem::path dataFolder, std::vector<std::string> commandLine);

    /// Where what is written outlasts the run.
    const std::filesystem::path& DataFolder() const { return _dataFolder; }

    /// Element 0 is the program.
    const std::vector<std::string>& CommandLine() const { return _commandLine; }

    /// Random, and made once for the data folder. It signs the player in: never log it.
    const std::string& DeviceId();

    /// While false, no frame runs as long as the window is minimised.
    bool RunInBackground = false;

private:
    std::filesystem::path _dataFolder;
    std::vector<std::string> _commandLine;
    std::string _deviceId;
};

} // namespace Brackenvow
