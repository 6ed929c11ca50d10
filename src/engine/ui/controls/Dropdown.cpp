/*
 * Builds the open list as a child with a canvas of its own, and takes it down on a choice, a tap
 * outside, the back signal, new options or disabling. _list tells whether it is open, and
 * _whileExpanded holds the subscriptions that last as long as it does. Setting the value ends in
 * SetValueWithoutNotify, which keeps the index in range and the caption in step.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/scene/World.h"
#include "engine/ui/Manager.h"
#include "engine/ui/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TapCatcher.h"
#include "engine/ui/views/Signals.h"

#include <algorithm>
#include <fmt/format.h>

namespace Brackenvow::UI
{

namespace
{

constexpr float Margin = 6;

} // namespace

void Dropdown::SetOptions(std::vector<std::string> options)
{
    // The open list's buttons hold indices into the old options, so it closes before these are
    // replaced.
    Hide();
    _options = std::move(options);
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int value)
{
    const int previous = _value;
    SetValueWithoutNotify(value);
    if (_value != previous)
        OnValueChanged.Raise(_value);
}

void Dropdown::SetValueWithoutNotify(int value)
{
    // The lower bound is applied last, so with no options the upper bound of -1 still ends at 0.
    // With three options, 7 becomes 2.
    _value = std::max(0, std::min(value, static_cast<int>(_options.size()) - 1));
    if (_caption)
        _caption->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::Show()
{
    const Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
    if (_list || _options.empty() || !canvas || !IsActiveAndEnabled())
        return;

    const int count = static_cast<int>(_options.size());
    const float height = static_cast<float>(std::min(count, Style.MaxItems)) * Style.ItemHeight + 2 * Margin;
    // Eight options in the default style show five rows, 5 * 56 + 2 * 6 = 292 high, so the list
    // opens upwards if the dropdown's lower edge is below 298.
    const bool opensUpwards = GetRect().CanvasBounds().Min.y < height + Margin;

    const Node list = Node(GetObject()).Child("List").Fill().IgnoreLayout().With<Canvas>(canvas->SortingOrder + 1);
    _list = &list.Object();
    const Node outside = list.Child("Outside").Fill(-TextLayout::Unbounded);
    _whileExpanded += outside.Add<TapCatcher>().OnTap.Subscribe(this, &Dropdown::Hide);
    _whileExpanded += GetWorld().GetSystem<Signals>().InterceptBack([this] { Hide(); });

    const Node box = list.Child("Box").Box(Style.List);
    box.Dock(opensUpwards ? Edge::Top : Edge::Bottom, height);
    box.Pivot(opensUpwards ? Anchor::Bottom : Anchor::Top).Move(0, opensUpwards ? Margin : -Margin);
    const Node window = box.Child("Window").Fill(Margin);
    const Node items = window.Scroll(Orientation::Vertical).Column({.Stretch = true, .Fit = true});
    for (int i = 0; i < count; ++i)
    {
        const Node item = items.Child(fmt::format("Option {}", i)).Height(Style.ItemHeight);
        item.Box(i == _value ? Style.Chosen : BoxStyle{}).Child("Label").Fill({16, 0}).Label(_options[i], Style.Label);
        _whileExpanded += item.Add<Button>().OnClick.Subscribe([this, i] {
            Hide();
            SetValue(i);
        });
    }

    // SetNormalizedPosition works from the overflow, which depends on sizes that the layout sets,
    // so the list is arranged first.
    GetWorld().GetSystem<Manager>().ArrangeNow(list.Frame());
    // Position 1 is the top: with nine options, index 2 gives 1 - 2 / 8 = 0.75.
    if (count > Style.MaxItems)
        window.Get<ScrollView>().SetNormalizedPosition(1 - static_cast<float>(_value) / static_cast<float>(count - 1));
    OnListCreated.Raise(list.Object());
}

void Dropdown::Hide()
{
    _whileExpanded.Clear();
    // _list is emptied before the object is destroyed, so a further Hide finds nothing to close.
    if (const auto list = std::exchange(_list, {}))
        list->Destroy();
}

void Dropdown::OnPointerClick(const PointerEvent&)
{
    if (Interactable)
        Show();
}

void Dropdown::OnDisable()
{
    Control::OnDisable();
    Hide();
}

} // namespace Brackenvow::UI
