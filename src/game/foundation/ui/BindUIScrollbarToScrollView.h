#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"

namespace Brackenvow
{

/// Keeps a vertical scrollbar where its list stands.
/// No scene places one yet.
class BindUIScrollbarToScrollView final : public Component
{
public:
    BindUIScrollbarToScrollView(UI::Scrollbar& scrollbar, UI::ScrollView& scrollView)
        : _scrollbar(scrollbar), _scrollView(scrollView)
    {}

private:
    void OnUpdate(float) override
    {
        if (_scrollbar->Direction == UI::Orientation::Vertical)
            _scrollbar->SetValueWithoutNotify(_scrollView->NormalizedPosition());
    }

    Handle<UI::Scrollbar> _scrollbar;
    Handle<UI::ScrollView> _scrollView;
};

} // namespace Brackenvow
