#pragma once

#include "base/Event.h"
#include "engine/scene/System.h"

namespace Brackenvow
{

/// The way to the desktop's clipboard, which an engine with a window listens to. Owned by the world; main thread.
class Clipboard final : public System
{
public:
    void Copy(const std::string& text) { OnCopy.Raise(text); }

    Event<const std::string&> OnCopy;
};

} // namespace Brackenvow
