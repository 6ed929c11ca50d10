#pragma once

#include "base/Log.h"

#include <filesystem>

namespace Brackenvow
{

/// Mirrors what the main thread logs into a file that a player can send in. The file holds this run only.
/// The project scope owns it; create it on the main thread.
class FileLoggerService
{
public:
    explicit FileLoggerService(const std::filesystem::path& dataFolder);

    const std::filesystem::path& FilePath() const { return _filePath; }
    void Dispose() { _subscription.Reset(); }

private:
    void Log(const LogEntry& entry) const;

    std::filesystem::path _filePath;
    Subscription _subscription;
};

} // namespace Brackenvow
