#pragma once

#include "engine/physics/Collider.h"

namespace Brackenvow
{
/// A box along its object's axes. A ray that starts inside it or on it passes through.
class BoxCollider final : public Collider
{
public:
    explicit BoxCollider(Vector3 center = Vector3(0), Vector3 size = Vector3(1)) : Center(center), Size(size) {}

    std::optional<Contact> Intersect(Vector3 origin, Vector3 direction) const override;

    Vector3 Center;
    Vector3 Size;
};
} // namespace Brackenvow
