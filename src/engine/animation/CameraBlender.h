#pragma once

#include "engine/animation/Ease.h"
#include "engine/animation/VirtualCamera.h"

namespace Brackenvow
{
/// Keeps the `Camera` of its object on the virtual camera of highest priority, and glides when that changes.
/// It cuts to the first one, and from one that was destroyed.
class CameraBlender final : public Component
{
public:
    /// In seconds; read when a blend begins.
    float DefaultBlendTime = 1;
    Ease Style = Ease::InOutSine;

    bool IsBlending() const { return _elapsed < _duration; }

private:
    friend class VirtualCameraSystem;

    void OnEnable() override;
    void Follow(VirtualCamera& best, float deltaTime);

    Handle<VirtualCamera> _live;
    Shot _from;
    Shot _current;
    float _duration = 0;
    float _elapsed = 0;
};
} // namespace Brackenvow
