#pragma once

#include <functional>
#include <string>

namespace Brackenvow
{

class GameObject;

/// A recipe for an object and its descendants. `Build` furnishes a new, empty root; nothing of it is injected or
/// created before `Build` has returned, so components can be wired to each other in any order.
struct Template
{
    explicit operator bool() const { return Build != nullptr; }

    std::string Name;
    std::function<void(GameObject& root)> Build;
};

} // namespace Brackenvow
