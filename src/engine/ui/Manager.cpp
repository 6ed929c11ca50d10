/*
 * Takes the interface through a frame. At its beginning the pointer is routed against the list of
 * elements that the last frame left; after the late update that list is rebuilt from the canvases.
 * `Paint` turns the list into polygons, and `Draw` hands those to the renderer, so it needs
 * `Paint` first. Layout and pointer work in canvas units, which `SetScreenSize` derives from the
 * pixels.
 */
#include "engine/ui/Manager.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/drawing/Painter.h"
#include "engine/ui/views/Signals.h"

#include <algorithm>

namespace Brackenvow::UI
{

Manager::Manager(World& world, const std::filesystem::path& fontFolder) : _world(world), _fonts(fontFolder) {}

void Manager::SetScreenSize(Vector2 size)
{
    _screenSize = glm::max(size, 1.0f);
    // The smaller ratio wins, so the reference size fits whole: 1920 by 1200 gives min(1.5, 1.67)
    // = 1.5 and a canvas of 1280 by 800.
    _pixelsPerUnit = std::min(_screenSize.x / ReferenceSize.x, _screenSize.y / ReferenceSize.y);
}

Vector2 Manager::PointerPosition() const
{
    return _world.GetSystem<Input>().PointerPosition() / _pixelsPerUnit;
}

void Manager::ArrangeNow(RectTransform& root)
{
    _tree.Gather(root);
    _tree.Arrange();
}

void Manager::OnBeginFrame()
{
    const Input& input = _world.GetSystem<Input>();
    _router.Update(_shown, PointerPosition(), input.IsPointerDown(), input.Wheel());
    if (input.WasKeyPressed(Key::Back))
        _world.GetSystem<Signals>().PressBack();
}

void Manager::OnAfterLateUpdate(float)
{
    _shown.clear();
    for (const Root& root : Roots())
    {
        // One tree serves the roots in turn, so each is placed before the next is gathered.
        ArrangeNow(root.Source->GetRect());
        _tree.Place(root.Place, _shown);
    }
    // Only a canvas inside another can upset the order.
    if (!std::ranges::is_sorted(_shown, {}, &Shown::SortingOrder))
        std::ranges::stable_sort(_shown, {}, &Shown::SortingOrder);
}

/// The outermost canvases that can be seen, from the back to the front.
std::vector<Manager::Root> Manager::Roots()
{
    const Camera* camera = Camera::Main(_world);
    std::vector<Root> roots;
    for (Canvas* canvas : _canvases)
    {
        if (!canvas->IsRoot())
            continue;
        canvas->FitScreen(CanvasSize());
        const Transform& transform = canvas->GetTransform();
        const Vector3 scale = transform.LocalScale();
        const auto at = [scale](Vector2 origin) { return Affine{{scale.x, 0}, {0, scale.y}, origin}; };
        // A world canvas needs a main camera with the canvas in front of it. Otherwise the depth
        // is not above 0, and the canvas is left out.
        if (canvas->Mode == CanvasMode::Screen)
            roots.push_back({canvas, {.ToCanvas = at(transform.LocalPosition())}});
        else if (const Vector3 seen = camera ? camera->WorldToScreenPoint(transform.Position()) : Vector3(0);
                 seen.z > 0)
            roots.push_back(
                {canvas, {.ToCanvas = at(Vector2(seen) / _pixelsPerUnit), .Pointer = PointerMode::Ignores}, seen.z});
    }
    // Within one sorting order the farthest comes first, so that nearer canvases cover it. Screen
    // canvases keep distance 0 and so come after the world ones.
    std::ranges::stable_sort(roots, {},
                             [](const Root& root) { return std::pair(root.Source->SortingOrder, -root.Distance); });
    return roots;
}

bool Manager::Paint()
{
    const Rect screen{Vector2(0), CanvasSize()};
    _drawList.Begin(screen);
    for (const Shown& item : _shown)
    {
        // The element may have gone since the list was made.
        if (!item.Source || item.Place.Opacity <= 0)
            continue;
        Placement placement = item.Place;
        placement.Clip = placement.Clip.Intersection(screen);
        Painter painter(_drawList, _atlas, placement, _pixelsPerUnit);
        item.Source->Paint(item.Area, painter);
    }
    return _drawList.CoversScreen();
}

void Manager::Draw()
{
    _renderer.Draw(_drawList, _atlas, CanvasSize());
}

} // namespace Brackenvow::UI
