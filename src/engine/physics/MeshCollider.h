#pragma once

#include "engine/physics/Collider.h"

namespace Brackenvow
{
class Mesh;

/// The triangles of a mesh, from either side. Each ray tests them all, which suits a tap on the ground.
class MeshCollider final : public Collider
{
public:
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh) : _mesh(std::move(mesh)) {}

    std::optional<Contact> Intersect(Vector3 origin, Vector3 direction) const override;

private:
    std::shared_ptr<const Mesh> _mesh;
};
} // namespace Brackenvow
