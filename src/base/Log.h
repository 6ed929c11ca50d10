#pragma once

#include "base/Subscription.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Brackenvow
{

enum class LogType
{
    Error,
    Assert,
    Warning,
    Log,
    Exception,
};

std::string_view ToString(LogType type);

struct LogEntry
{
    LogType Type;
    std::string Text;
    std::string StackTrace;
};

/// The process's log. Any thread may write to it.
namespace Log
{

void Write(LogType type, std::string text);
void Info(std::string text);
void Warning(std::string text);
void Error(std::string text);
void Exception(const std::exception_ptr& exception);

/// The exception's type and message.
std::string Describe(const std::exception_ptr& exception);

/// Runs `action`; what it throws is logged and goes no further. False if it threw.
template <class Action>
bool Guard(Action&& action) noexcept
{
    try
    {
        action();
        return true;
    }
    catch (...)
    {
        Exception(std::current_exception());
        return false;
    }
}

/// While off, nothing is printed or delivered.
void SetEnabled(bool enabled);
bool IsEnabled();

/// Whether entries are printed to the standard error stream, without their colour mark-up. On at first.
void SetPrinting(bool printing);

/// Delivers the entries that the calling thread writes from now on.
Subscription SubscribeThisThread(std::function<void(const LogEntry&)> listener);

/// Delivers every entry, on the thread that wrote it.
Subscription SubscribeAllThreads(std::function<void(const LogEntry&)> listener);

} // namespace Log

} // namespace Brackenvow
