/*
 * Finds controls by name among the elements on screen, works out where a press would really reach
 * them, and turns gestures into pointer input followed by engine frames. Gestures on a named
 * control first go through `Locate`, which waits, scrolls and throws if the control can't be
 * reached; those on a point act at once. All pointer movement passes through `Place`, which keeps
 * the finger's position in canvas units and hands the input pixels.
 */
#include "support/Finger.h"

#include "base/TextFormat.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Manager.h"
#include "engine/ui/controls/ScrollView.h"
#include "support/ScreenTexts.h"

#include <algorithm>

namespace Brackenvow::Testing
{

namespace
{

// Compares from the last name upwards, and ancestors that match nothing are passed over:
// "Settings/Close" fits Canvas/Settings/Panel/Close. `names` must not be empty.
bool Matches(const GameObject& object, std::span<const std::string> names)
{
    if (object.Name != names.back())
        return false;
    size_t left = names.size() - 1;
    for (const GameObject* ancestor = object.Parent(); ancestor && left > 0; ancestor = ancestor->Parent())
        left -= ancestor->Name == names[left - 1];
    return left == 0;
}

/// Whether a press at `point` lands on `target`, on a part of it, or on the control that it is a part of.
bool LandsOn(const UI::Manager& manager, Vector2 point, const GameObject& target)
{
    const UI::Shown* hit = manager.HitTest(point);
    if (!hit || hit->Place.Pointer != UI::PointerMode::Responds ||
        !UI::Rect{Vector2(0), manager.CanvasSize()}.Contains(point))
        return false;
    const GameObject& object = hit->Source->GetObject();
    // A hit on an enclosing control counts only if the target wants no presses itself, as with the
    // label of a button. Otherwise the press would go to the wrong control.
    return object.IsWithin(target) || (target.IsWithin(object) && !target.GetComponent<UI::Element>()->Wanted().Press);
}

} // namespace

std::vector<GameObject*> Finger::FindAll(std::string_view path) const
{
    const std::vector<std::string> names = Split(path, '/');
    const auto shown = _engine.Get<UI::Manager>().ShownElements();
    std::vector<GameObject*> found;
    // Goes backwards so that the topmost match comes first, which `Find` and `Reach` rely on.
    for (auto item = shown.rbegin(); item != shown.rend(); ++item)
    {
        if (item->Source && item->Source->IsActiveAndEnabled() && item->Place.Opacity > 0 &&
            Matches(item->Source->GetObject(), names))
            found.push_back(&item->Source->GetObject());
    }
    return found;
}

GameObject* Finger::Find(std::string_view path) const
{
    const std::vector<GameObject*> found = FindAll(path);
    return found.empty() ? nullptr : found.front();
}

std::optional<Vector2> Finger::Reach(std::string_view path) const
{
    // Tries every match, so a covered control doesn't hide a reachable one of the same name.
    for (const GameObject* target : FindAll(path))
    {
        if (const std::optional<Vector2> point = Reach(*target))
            return point;
    }
    return std::nullopt;
}

std::optional<Vector2> Finger::Reach(const GameObject& target) const
{
    // The centre comes first and the edges last, 25 points in all, so a partly covered control can
    // still be pressed.
    constexpr float Shares[] = {0.5f, 0.25f, 0.75f, 0.08f, 0.92f};
    const UI::Rect bounds = target.GetComponent<UI::RectTransform>()->CanvasBounds();
    for (const float y : Shares)
    {
        for (const float x : Shares)
        {
            if (LandsOn(_engine.Get<UI::Manager>(), bounds.At({x, y}), target))
                return bounds.At({x, y});
        }
    }
    return std::nullopt;
}

Vector2 Finger::Locate(std::string_view path)
{
    std::optional<Vector2> last;
    const auto standsStill = [&] {
        const std::optional<Vector2> point = Reach(path);
        if (GameObject* hidden = point ? nullptr : Find(path))
            ScrollTowards(*hidden);
        // The last result is replaced even by an empty one, so two checks in a row must find the
        // control, less than one unit apart. The first check can therefore never succeed.
        const std::optional<Vector2> before = std::exchange(last, point);
        return point && before && glm::distance(*point, *before) < 1;
    };
    if (!_engine.RunUntil(standsStill, Patience))
        throw std::runtime_error("The finger cannot reach \"" + std::string(path) + "\": " + Obstacle(path));
    return *last;
}

void Finger::ScrollTowards(GameObject& target)
{
    const auto* view = target.Parent() ? target.Parent()->GetComponentInParent<UI::ScrollView>() : nullptr;
    // Turning the wheel also moves the pointer, which would drag along whatever is being held.
    if (!view || _engine.Get<Input>().IsPointerDown())
        return;
    const UI::Rect window = view->GetRect().CanvasBounds();
    const Vector2 center = target.GetComponent<UI::RectTransform>()->CanvasBounds().Center();
    // If the target's centre is already in the window, scrolling won't help; if something covers
    // the middle of the view, the wheel wouldn't reach it.
    if (window.Contains(center) || !LandsOn(_engine.Get<UI::Manager>(), window.Center(), view->GetObject()))
        return;
    const Vector2 offset = center - window.Center();
    // Canvas y grows upwards, so a target below the window has a negative offset and lies forwards
    // in a vertical list.
    const bool forwards = view->Direction() == UI::Orientation::Horizontal ? offset.x > 0 : offset.y < 0;
    TurnWheel(window.Center(), forwards ? -1 : 1);
    _engine.Run(0.25);
}

std::string Finger::Obstacle(std::string_view path) const
{
    const GameObject* target = Find(path);
    if (!target)
        return "nothing of that name shows.";
    // Judges the centre alone, whereas `Reach` tries many points, so it names the likeliest
    // obstacle.
    const Vector2 center = target->GetComponent<UI::RectTransform>()->CanvasBounds().Center();
    const UI::Shown* hit = _engine.Get<UI::Manager>().HitTest(center);
    if (!hit)
        return "it takes no pointer, or is off the screen.";
    const GameObject& object = hit->Source->GetObject();
    return object.IsWithin(*target) ? "it is deaf, or never stands still." : PathOf(object) + " is in the way.";
}

Vector2 Finger::LocateInWorld(Vector3 position) const
{
    const Camera* camera = Camera::Main(_engine.GetWorld());
    if (!camera)
        throw std::runtime_error("There is no camera to see the world through.");
    return Vector2(camera->WorldToScreenPoint(position)) / _engine.Get<UI::Manager>().PixelsPerUnit();
}

void Finger::Tap(Vector2 point)
{
    Press(point);
    Release();
}

void Finger::Press(Vector2 point)
{
    Place(point);
    _engine.Get<Input>().SetPointerDown(true);
    // The press gets a frame of its own; otherwise `Tap` would press and release before the engine
    // saw either.
    _engine.Step();
}

void Finger::MoveTo(Vector2 point, int frames)
{
    // Kept apart because `Place` overwrites `_position`. Counting frames from 1 makes the last one
    // land exactly on `point`.
    const Vector2 start = _position;
    for (int frame = 1; frame <= frames; ++frame)
    {
        Place(glm::mix(start, point, static_cast<float>(frame) / static_cast<float>(frames)));
        _engine.Step();
    }
}

void Finger::Release()
{
    _engine.Get<Input>().SetPointerDown(false);
    _engine.Step();
}

void Finger::Drag(std::string_view path, Vector2 offset)
{
    const Vector2 from = Locate(path);
    Drag(from, from + offset);
}

void Finger::Drag(Vector2 from, Vector2 to)
{
    Press(from);
    MoveTo(to);
    Release();
}

void Finger::TurnWheel(Vector2 point, float notches)
{
    Place(point);
    _engine.Get<Input>().TurnWheel({0, notches});
    _engine.Step();
}

void Finger::Back()
{
    _engine.Get<Input>().PressKey(Key::Back);
    _engine.Step();
}

void Finger::Place(Vector2 point)
{
    _position = point;
    _engine.Get<Input>().MovePointer(point * _engine.Get<UI::Manager>().PixelsPerUnit());
}

} // namespace Brackenvow::Testing
