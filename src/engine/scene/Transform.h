#pragma once

#include "engine/scene/Math.h"

namespace Brackenvow
{

class GameObject;

/// The pose of one object, which owns it: local to the object's parent, or in the world.
class Transform
{
public:
    explicit Transform(GameObject& object) : _object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetObject() const { return _object; }

    Vector3 LocalPosition() const { return _position; }
    Quaternion LocalRotation() const { return _rotation; }
    Vector3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vector3 position) { SetLocalPose(position, _rotation, _scale); }
    void SetLocalRotation(Quaternion rotation) { SetLocalPose(_position, rotation, _scale); }
    void SetLocalScale(Vector3 scale) { SetLocalPose(_position, _rotation, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }
    void SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    /// The product of the local scales, which is exact as long as none is both uneven and rotated.
    Vector3 Scale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }
    void SetUp(Vector3 direction) { SetRotation(FromToRotation(Axis::Up, direction)); }

    /// Points the forward axis at `target`. Does nothing if the object stands there.
    void LookAt(Vector3 target, Vector3 up = Axis::Up);

    /// Cached until this pose or an ancestor's changes.
    const Matrix& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class GameObject;

    const Transform* Parent() const;
    void Invalidate();

    GameObject& _object;
    Vector3 _position{};
    Quaternion _rotation = NoRotation;
    Vector3 _scale{1};
    mutable Matrix _localToWorld{1};
    mutable bool _isStale = true;
};

} // namespace Brackenvow
