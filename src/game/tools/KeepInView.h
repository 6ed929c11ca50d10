#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace Brackenvow
{

class Camera;

namespace UI
{
class RectTransform;
}

/// Turns and zooms its object's camera, which stays where it is, so that a box of the world fills the screen with a
/// margin and stays above a band of the interface at the bottom, whatever the screen's shape. Main thread.
class KeepInView final : public Component
{
public:
    /// `clearOf` may be null, or go before this does.
    KeepInView(Bounds box, UI::RectTransform* clearOf);

private:
    void OnLateUpdate(float deltaTime) override;

    Bounds _box;
    Handle<UI::RectTransform> _clearOf;
};

} // namespace Brackenvow
