/*
 * Keeps the local pose as the source and derives world values from it through the parents. The
 * setters all end in `SetLocalPose`, which marks this matrix and those below it stale.
 * `LocalToWorld` rebuilds a stale matrix only when somebody asks for it.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <glm/matrix.hpp>

namespace Brackenvow
{

void Transform::SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale)
{
    _position = position;
    _rotation = rotation;
    _scale = scale;
    Invalidate();
}

Quaternion Transform::Rotation() const
{
    return Parent() ? Parent()->Rotation() * _rotation : _rotation;
}

Vector3 Transform::Scale() const
{
    return Parent() ? Parent()->Scale() * _scale : _scale;
}

void Transform::SetPosition(Vector3 position)
{
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation)
{
    // World is parent times local, so local is the parent's inverse times world: 90 degrees wanted
    // under a parent at 30 about the same axis leaves 60.
    SetLocalRotation(Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation);
}

void Transform::LookAt(Vector3 target, Vector3 up)
{
    if (const Vector3 direction = NormalizedOrZero(target - Position()); direction != Vector3{})
        SetRotation(LookRotation(direction, up));
}

const Matrix& Transform::LocalToWorld() const
{
    if (_isStale)
    {
        const Matrix local = Compose(_position, _rotation, _scale);
        // The parent is refreshed before this flag clears, so no fresh matrix hangs below a stale
        // one. `Invalidate` relies on that when it stops early.
        _localToWorld = Parent() ? Parent()->LocalToWorld() * local : local;
        _isStale = false;
    }
    return _localToWorld;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    // An object scaled to nothing has no inside to map to.
    if (glm::determinant(LocalToWorld()) == 0)
        return {};
    return glm::inverse(LocalToWorld()) * Vector4(world, 1);
}

const Transform* Transform::Parent() const
{
    return _object.Parent() ? &_object.Parent()->GetTransform() : nullptr;
}

void Transform::Invalidate()
{
    // The descendants of a stale pose are stale already.
    if (std::exchange(_isStale, true))
        return;
    for (GameObject* child : _object.Children())
        child->GetTransform().Invalidate();
}

} // namespace Brackenvow
