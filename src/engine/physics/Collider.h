#pragma once

#include "engine/scene/GameObject.h"

#include <optional>

namespace Brackenvow
{
/// A shape on an object that rays can hit while it is enabled.
class Collider : public Component
{
public:
    struct Contact
    {
        /// In lengths of the ray's direction.
        float Along;
        Vector3 Normal;
    };

    /// Where a ray first meets the shape, all in the object's own space.
    virtual std::optional<Contact> Intersect(Vector3 origin, Vector3 direction) const = 0;

private:
    void OnEnable() final;
};
} // namespace Brackenvow
