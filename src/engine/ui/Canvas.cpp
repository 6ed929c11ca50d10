/*
 * Lists a canvas with the manager while it is enabled, and stretches it over the screen if it is a
 * root in screen mode.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Manager.h"

namespace Brackenvow::UI
{

bool Canvas::IsRoot() const
{
    const GameObject* parent = GetObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

void Canvas::FitScreen(Vector2 size)
{
    if (Mode != CanvasMode::Screen || !IsRoot())
        return;
    RectTransform& rect = GetRect();
    rect.SetAnchors(Anchor::BottomLeft, Anchor::BottomLeft);
    rect.Cover({Vector2(0), size}, {});
}

void Canvas::OnEnable()
{
    Manager& manager = GetWorld().GetSystem<Manager>();
    // Appended, so the list keeps the order of enabling; a canvas that is disabled and enabled
    // again moves to its end.
    manager._canvases.push_back(this);
    FitScreen(manager.CanvasSize());
}

void Canvas::OnDisable()
{
    std::erase(GetWorld().GetSystem<Manager>()._canvases, this);
}

} // namespace Brackenvow::UI
