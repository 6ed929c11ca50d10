/*
 * Starts the run with an empty log file, then appends each entry that the subscription to this
 * thread's log delivers.
 */
#include "game/foundation/logging/FileLoggerService.h"

#include <fmt/core.h>

#include <fstream>

namespace Brackenvow
{

FileLoggerService::FileLoggerService(const std::filesystem::path& dataFolder)
    : _filePath(dataFolder.string() + "/log.txt")
{
    // With an error code, a failed removal does not throw; the open below decides whether logging
    // goes on.
    std::error_code absent;
    std::filesystem::remove(_filePath, absent);
    if (!std::ofstream(_filePath))
    {
        Log::Warning("Cannot write " + _filePath.string() + ". This run leaves no log file.");
        return;
    }
    // The callback holds this object's address, so the object must stay in place while subscribed.
    _subscription = Log::SubscribeThisThread([this](const LogEntry& entry) { Log(entry); });
}

void FileLoggerService::Log(const LogEntry& entry) const
{
    // Closed after every entry, so that a crash loses none.
    std::ofstream(_filePath, std::ios::app)
        << fmt::format("{0}: {1}\n{2}\n\n", ToString(entry.Type), entry.Text, entry.StackTrace);
}

} // namespace Brackenvow
