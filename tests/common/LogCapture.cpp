/*
 * Reads back the log entries that the header's subscription gathers, under the mutex that it
 * shares with the logging threads.
 */
#include "common/LogCapture.h"

#include <algorithm>

namespace Brackenvow::Testing
{

namespace
{

bool Mentions(const LogEntry& entry, std::string_view text)
{
    return entry.Text.find(text) != std::string::npos;
}

} // namespace

std::vector<LogEntry> LogCapture::Entries() const
{
    const std::lock_guard lock(_store->Mutex);
    return _store->Entries;
}

std::vector<std::string> LogCapture::Texts() const
{
    std::vector<std::string> texts;
    // Entries() returns a copy, so the loop holds no lock and misses whatever is logged meanwhile.
    for (const LogEntry& entry : Entries())
        texts.push_back(entry.Text);
    return texts;
}

int LogCapture::Count(std::string_view text) const
{
    // The mutex is not recursive, so Entries() must not be called while this lock is held.
    const std::lock_guard lock(_store->Mutex);
    return static_cast<int>(
        std::ranges::count_if(_store->Entries, [text](const LogEntry& entry) { return Mentions(entry, text); }));
}

std::vector<std::string> LogCapture::Problems() const
{
    std::vector<std::string> texts;
    // A plain Log entry counts only if it holds a colour tag.
    for (const LogEntry& entry : Entries())
        if (entry.Type != LogType::Log || Mentions(entry, "<color=yellow>") || Mentions(entry, "<color=red>"))
            texts.push_back(entry.Text);
    return texts;
}

void LogCapture::Clear()
{
    const std::lock_guard lock(_store->Mutex);
    _store->Entries.clear();
}

} // namespace Brackenvow::Testing
