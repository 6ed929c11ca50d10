/*
 * Compares the pointer's state with that of the last frame and tells elements what follows from
 * it. A press fixes which objects receive the press and the drag; movement and release then go to
 * these, wherever the pointer is by then. Hooks run game code that may destroy objects, so the
 * receivers are kept as handles and checked before they are told.
 */
#include "engine/ui/PointerRouter.h"

#include "base/Log.h"
#include "engine/scene/GameObject.h"

#include <utility>

namespace Brackenvow::UI
{

namespace
{

std::vector<Handle<Element>> Listeners(GameObject& object, bool Gestures::* gesture)
{
    std::vector<Handle<Element>> listeners;
    for (const auto& component : object.Components())
    {
        auto* element = dynamic_cast<Element*>(component.get());
        if (element && element->IsActiveAndEnabled() && element->Wanted().*gesture)
            listeners.emplace_back(element);
    }
    return listeners;
}

void Tell(Handle<GameObject> object, bool Gestures::* gesture, void (Element::*hook)(const PointerEvent&),
          const PointerEvent& event)
{
    if (!object)
        return;
    // The list is complete before the first hook runs, so a hook may add or remove components. A
    // listener that has gone by its turn is passed over.
    for (const Handle<Element>& listener : Listeners(*object, gesture))
    {
        if (listener)
            Log::Guard([&] { (*listener.*hook)(event); });
    }
}

} // namespace

const Shown* PointerRouter::HitTest(std::span<const Shown> shown, Vector2 point)
{
    for (auto item = shown.rbegin(); item != shown.rend(); ++item)
    {
        const Placement& place = item->Place;
        // The clip is in canvas units but the area is in the element's own space, so the point is
        // mapped back for `Catches`.
        if (place.Pointer != PointerMode::Ignores && place.Clip.Contains(point) && item->Source &&
            item->Source->IsActiveAndEnabled() && item->Source->Catches(item->Area, place.ToCanvas.Unapply(point)))
            return &*item;
    }
    return nullptr;
}

GameObject* PointerRouter::Receiver(const Shown* hit, bool Gestures::* gesture)
{
    // An element that catches the pointer without responding still blocks what lies behind it, but
    // the gesture goes to nobody.
    if (!hit || hit->Place.Pointer != PointerMode::Responds)
        return nullptr;
    // The nearest object upwards that wants the gesture gets it, so a press on a label can reach
    // the button that holds it.
    for (GameObject* object = &hit->Source->GetObject(); object; object = object->Parent())
    {
        if (!Listeners(*object, gesture).empty())
            return object;
    }
    return nullptr;
}

void PointerRouter::Update(std::span<const Shown> shown, Vector2 position, bool isDown, Vector2 wheel)
{
    _event.Delta = position - std::exchange(_event.Position, position);
    const bool wasDown = std::exchange(_isDown, isDown);
    if (isDown && !wasDown)
        Press(HitTest(shown, position));
    // Comes before the release, so a last jump past the threshold still makes a drag and not a
    // click.
    if (wasDown && _event.Delta != Vector2(0))
        Move();
    if (wasDown && !isDown)
        Release(HitTest(shown, position));

    if (const Shown* hit = wheel != Vector2(0) ? HitTest(shown, position) : nullptr)
        Tell(Receiver(hit, &Gestures::Wheel), &Gestures::Wheel, &Element::OnWheel,
             {position, position, wheel, &hit->Source->GetObject()});
}

void PointerRouter::Press(const Shown* hit)
{
    _event = {_event.Position, _event.Position, Vector2(0), hit ? &hit->Source->GetObject() : nullptr};
    // A press that finds no receiver clears the selection, while a release leaves it.
    _selected = _pressed = Receiver(hit, &Gestures::Press);
    _dragged = Receiver(hit, &Gestures::Drag);
    _isDragging = false;
    Tell(_pressed, &Gestures::Press, &Element::OnPointerDown, _event);
}

void PointerRouter::Move()
{
    if (!_isDragging && _dragged && glm::distance(_event.Position, _event.PressPosition) > DragThreshold)
    {
        _isDragging = true;
        // If another object takes the drag, the pressed one is told that the pointer went up.
        // `_pressed` is empty from then on, so no click can follow.
        if (_pressed != _dragged)
            Tell(std::exchange(_pressed, {}), &Gestures::Press, &Element::OnPointerUp, _event);
        Tell(_dragged, &Gestures::Drag, &Element::OnBeginDrag, _event);
    }
    if (_isDragging)
        Tell(_dragged, &Gestures::Drag, &Element::OnDrag, _event);
}

void PointerRouter::Release(const Shown* hit)
{
    // Settled before `OnPointerUp`, whose hook may change the scene. A click needs the release to
    // find the same receiver as the press.
    const bool isClick = !_isDragging && _pressed && Receiver(hit, &Gestures::Press) == &*_pressed;
    Tell(_pressed, &Gestures::Press, &Element::OnPointerUp, _event);
    if (isClick)
        Tell(_pressed, &Gestures::Press, &Element::OnPointerClick, _event);
    if (_isDragging)
        Tell(_dragged, &Gestures::Drag, &Element::OnEndDrag, _event);
    _pressed = _dragged = {};
    _isDragging = false;
}

} // namespace Brackenvow::UI
