#pragma once

#include "base/TextFormat.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Brackenvow
{

/// A change of health as a number that stays put: green for a gain and red for a loss. The numbers that rise from the
/// creatures of a battle are `GameHealthReactorUI`s.
/// No scene places one yet.
class HealthChangeView final : public Component
{
public:
    explicit HealthChangeView(UI::Text& text) : _text(text) {}

    void Init(float delta)
    {
        _text->SetColor(Color::Hex(delta >= 0 ? 0x00ff00 : 0xff0000));
        _text->SetText(FormatNumber(std::abs(delta)));
    }

private:
    Handle<UI::Text> _text;
};

} // namespace Brackenvow
