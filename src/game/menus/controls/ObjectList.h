#pragma once

#include "engine/scene/GameObject.h"

namespace Brackenvow
{

/// Objects that are shown and hidden together.
using ObjectList = std::vector<Handle<GameObject>>;

/// Shows the first `count` of them and hides the rest, as for a row of stars.
inline void ShowFirst(const ObjectList& objects, int count)
{
    for (const Handle<GameObject>& object : objects)
        object->SetActive(count-- > 0);
}

inline void ShowAll(const ObjectList& objects, bool areShown)
{
    ShowFirst(objects, areShown ? static_cast<int>(objects.size()) : 0);
}

} // namespace Brackenvow
