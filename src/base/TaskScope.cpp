#include "base/TaskScope.h"

namespace Brackenvow
{

TaskScope::Id TaskScope::Start(Task<> task)
{
    task = std::move(task).Unawaited();
    if (_isClosed || task.IsDone())
        return {};

    // Tasks leave the map before they are destroyed, since their parameters' destructors may call back here.
    std::vector<Task<>> finished;
    for (auto& [key, kept] : _tasks)
        if (kept.IsDone())
            finished.push_back(std::move(kept));
    std::erase_if(_tasks, [](const auto& entry) { return entry.second.IsDone(); });

    const Id id{++_started};
    _tasks.emplace(id, std::move(task));
    return id;
}

void TaskScope::Stop(Id id)
{
    const auto stopped = _tasks.extract(id);
}

void TaskScope::StopAll()
{
    const auto stopped = std::exchange(_tasks, {});
}

void TaskScope::Close()
{
    _isClosed = true;
    StopAll();
}

} // namespace Brackenvow
