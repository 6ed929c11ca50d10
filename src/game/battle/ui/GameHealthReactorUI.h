#pragma once

#include "engine/scene/GameObject.h"

namespace Brackenvow
{

struct Color;

namespace UI
{
class Text;
}

/// A number that floats up from a creature and fades. It lives on the root of a world canvas.
class GameHealthReactorUI final : public Component
{
public:
    /// How long it shows.
    static constexpr float Seconds = 1;

    explicit GameHealthReactorUI(UI::Text& text);

    void Initialize(Color color, std::string text);

private:
    Handle<UI::Text> _text;
};

} // namespace Brackenvow
