/*
 * Sets the number's text and colour, then runs three tweens side by side: a quick pop from 0.4 to
 * full size, an even rise by one unit, and a fade.
 */
#include "game/battle/ui/GameHealthReactorUI.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Text.h"

namespace Brackenvow
{

GameHealthReactorUI::GameHealthReactorUI(UI::Text& text) : _text(text) {}

void GameHealthReactorUI::Initialize(Color color, std::string text)
{
    _text->SetColor(color);
    _text->SetText(std::move(text));

    GameObject& object = GetObject();
    GetTransform().SetLocalScale(0.4f);
    Tweens::Scale(object, 1, 0.25f).SetEase(Ease::OutBack);
    Tweens::Move(object, GetTransform().Position() + Axis::Up, Seconds).SetEase(Ease::Linear);
    Tween(object, Seconds, [this] {
        // Stays opaque for the first three quarters: at a share of 0.5 the value 2 is capped to 1,
        // and at 0.9 it is 0.4.
        return [this](float share) { _text->Tint.A = std::min(1.0f, 4 * (1 - share)); };
    }).SetEase(Ease::Linear);
}

} // namespace Brackenvow
