#pragma once

#include "base/Event.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/drawing/BoxStyle.h"

namespace Brackenvow::UI
{

/// How the open list of a dropdown looks.
struct DropdownStyle
{
    BoxStyle List;
    /// Behind the option that is chosen.
    BoxStyle Chosen;
    TextStyle Label;
    float ItemHeight = 56;
    /// A longer list scrolls.
    int MaxItems = 5;
};

/// Shows one of several texts, and opens their list when tapped. A tap beside the list or the back button closes it.
class Dropdown : public Control
{
public:
    Dropdown(Text& caption, const DropdownStyle& style) : Style(style), _caption(&caption) { PressedScale = 1; }

    DropdownStyle Style;

    Event<int> OnValueChanged;
    /// Raised with each new list, which has a canvas of its own and is destroyed when it closes.
    Event<GameObject&> OnListCreated;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option. One outside the list is taken for the nearest.
    int Value() const { return _value; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    bool IsExpanded() const { return static_cast<bool>(_list); }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnDisable() override;

private:
    Handle<Text> _caption;
    std::vector<std::string> _options;
    int _value = 0;
    Handle<GameObject> _list;
    Subscriptions _whileExpanded;
};

} // namespace Brackenvow::UI
