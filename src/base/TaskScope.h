#pragma once

#include "base/Task.h"

#include <cstdint>
#include <map>

namespace Brackenvow
{

/// Keeps the tasks that their owner starts and does not await, logs their failures, and stops them when it ends.
/// Declare it after the members that the tasks use. Main thread only.
class TaskScope
{
public:
    /// Names one task of one scope. The default names none.
    enum class Id : std::uint64_t
    {
    };

    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { Close(); }

    Id Start(Task<> task);

    template <class T>
    Id Start(Task<T> task)
    {
        return Start(IgnoreResult(std::move(task)));
    }

    void Stop(Id id);
    void StopAll();

    /// Stops every task, and from now on each new one at its first wait. A task's first step runs before the scope
    /// gets it, and may be the very one that ends the owner.
    void Close();

    /// Lets a closed scope keep tasks again.
    void Reopen() { _isClosed = false; }

private:
    std::map<Id, Task<>> _tasks;
    std::uint64_t _started = 0;
    bool _isClosed = false;
};

} // namespace Brackenvow
