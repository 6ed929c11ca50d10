#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace Brackenvow
{

/// Buttons of which the one last pressed is marked, at first the first.
class UIButtonGroup final : public Component
{
public:
    std::vector<Handle<UI::Button>> Buttons;
    /// In the order of the buttons.
    std::vector<Handle<UI::Image>> ButtonsImages;
    SpritePtr SelectedSprite;
    SpritePtr NormalSprite;

    void SetSelected(std::size_t index)
    {
        for (std::size_t each = 0; each < ButtonsImages.size(); ++each)
            ButtonsImages[each]->Sprite = each == index ? SelectedSprite : NormalSprite;
    }

private:
    void OnStart() override
    {
        for (std::size_t index = 0; index < Buttons.size(); ++index)
            UntilDestroyed += Buttons[index]->OnClick.Subscribe([this, index] { SetSelected(index); });
        SetSelected(0);
    }
};

} // namespace Brackenvow
