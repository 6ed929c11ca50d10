#pragma once

#include "base/Log.h"

#include <mutex>
#include <vector>

namespace Brackenvow::Testing
{

/// Collects what any thread logs while this object lives.
class LogCapture
{
public:
    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Texts() const;

    /// How many entries contain `text`.
    int Count(std::string_view text) const;

    /// Warnings, errors and exceptions, including those that the game's logger marks by colour alone.
    std::vector<std::string> Problems() const;

    void Clear();

private:
    struct Store
    {
        std::mutex Mutex;
        std::vector<LogEntry> Entries;
    };

    std::shared_ptr<Store> _store = std::make_shared<Store>();
    Subscription _subscription = Log::SubscribeAllThreads([store = _store](const LogEntry& entry) {
        const std::lock_guard lock(store->Mutex);
        store->Entries.push_back(entry);
    });
};

} // namespace Brackenvow::Testing
