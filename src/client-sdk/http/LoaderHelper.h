#pragma once

#include "base/Event.h"

namespace Brackenvow::Sdk
{

/// Counts the running requests that asked for a busy sign. Any thread may call it.
class LoaderHelper
{
public:
    void Start() { OnChange.Raise(++_count); }
    void Stop() { OnChange.Raise(--_count); }
    unsigned Count() const { return _count; }

    /// With the count that this change produced, on the thread that made it.
    Event<unsigned> OnChange;

private:
    std::atomic<unsigned> _count = 0;
};

} // namespace Brackenvow::Sdk
