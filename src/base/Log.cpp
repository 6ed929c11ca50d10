/*
 * Funnels each log call into `Write`, which makes one entry, prints it to standard error if
 * printing is on, then raises it on a shared event for the subscribers. Both switches are atomic,
 * so they can be flipped while other threads write. Delivery happens on the writing thread, which
 * is what lets a subscription limited to one thread filter by comparing thread ids.
 */
#include "base/Log.h"

#include "base/Event.h"
#include "base/TypeName.h"

#include <atomic>
#include <cstdio>
#include <thread>
#include <utility>

namespace Brackenvow
{

namespace
{

std::atomic<bool> isEnabled = true;
std::atomic<bool> isPrinting = true;

Event<const LogEntry&>& Entries()
{
    // Never destroyed: destructors of other statics may still write.
    static auto& entries = *new Event<const LogEntry&>;
    return entries;
}

// Each erase pulls the rest of the text down to `start`, so the search resumes there without
// skipping an adjacent tag. "<color=red>Hi</color>" loses 11 characters, then 8, and leaves "Hi".
// A tag with no closing bracket stays in the text.
std::string WithoutColourTags(std::string text)
{
    for (const std::string_view opening : {"<color=", "</color"})
    {
        for (auto start = text.find(opening); start != std::string::npos; start = text.find(opening, start))
        {
            const auto end = text.find('>', start);
            if (end == std::string::npos)
                break;
            text.erase(start, end - start + 1);
        }
    }
    return text;
}

void Print(const LogEntry& entry)
{
    // Plain entries get no prefix; a warning "low disk" prints as "Warning: low disk".
    const std::string level = entry.Type == LogType::Log ? "" : std::string(ToString(entry.Type)) + ": ";
    std::fputs((level + WithoutColourTags(entry.Text) + '\n').c_str(), stderr);
}

} // namespace

std::string_view ToString(LogType type)
{
    // Indexed by the enumerator's value, so the names must keep the order of `LogType`.
    constexpr std::string_view names[] = {"Error", "Assert", "Warning", "Log", "Exception"};
    return names[static_cast<int>(type)];
}

void Log::Write(LogType type, std::string text)
{
    if (!isEnabled)
        return;

    const LogEntry entry{type, std::move(text), {}};
    if (isPrinting)
        Print(entry);

    // A listener that writes or fails is printed but not delivered, or it would never end.
    thread_local bool isDelivering = false;
    // The outermost call gets false back and delivers; a nested call on the same thread gets true
    // and stops here. The flag is per thread, so a delivery on one thread does not silence
    // another.
    if (std::exchange(isDelivering, true))
        return;
    Entries().Raise(entry);
    isDelivering = false;
}

void Log::Info(std::string text)
{
    Write(LogType::Log, std::move(text));
}

void Log::Warning(std::string text)
{
    Write(LogType::Warning, std::move(text));
}

void Log::Error(std::string text)
{
    Write(LogType::Error, std::move(text));
}

void Log::Exception(const std::exception_ptr& exception)
{
    Write(LogType::Exception, Describe(exception));
}

std::string Log::Describe(const std::exception_ptr& exception)
{
    try
    {
        // Rethrowing is how the pointer's content gets a type to catch. The pointer must not be
        // null.
        std::rethrow_exception(exception);
    }
    catch (const std::exception& error)
    {
        return TypeName(typeid(error)) + ": " + error.what();
    }
    catch (...)
    {
        return "An exception of unknown type";
    }
}

void Log::SetEnabled(bool enabled)
{
    isEnabled = enabled;
}

bool Log::IsEnabled()
{
    return isEnabled;
}

void Log::SetPrinting(bool printing)
{
    isPrinting = printing;
}

Subscription Log::SubscribeThisThread(std::function<void(const LogEntry&)> listener)
{
    // The id is taken now, on the subscribing thread, and compared later on whichever thread
    // writes.
    return Entries().Subscribe(
        [thread = std::this_thread::get_id(), call = std::move(listener)](const LogEntry& entry) {
            if (std::this_thread::get_id() == thread)
                call(entry);
        });
}

Subscription Log::SubscribeAllThreads(std::function<void(const LogEntry&)> listener)
{
    return Entries().Subscribe(std::move(listener));
}

} // namespace Brackenvow
