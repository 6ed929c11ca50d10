/*
 * Awaits already started tasks in list order and holds back the first failure in that order until
 * all of them have ended.
 */
#include "base/Task.h"

namespace Brackenvow
{

Task<> WhenAll(std::vector<Task<>> tasks)
{
    std::exception_ptr firstFailure;
    for (Task<>& task : tasks)
    {
        try
        {
            co_await task;
        }
        catch (...)
        {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

} // namespace Brackenvow
