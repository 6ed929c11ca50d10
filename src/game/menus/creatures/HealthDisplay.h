#pragma once

#include "base/Saturate.h"
#include "engine/ui/Text.h"

namespace Brackenvow
{

/// A creature's health as a bar and as "37/120". It shows nothing unless it has both.
struct HealthDisplay
{
    void Show(float health, float maxHealth) const
    {
        if (!Bar || !Label)
            return;
        Bar->FillAmount = maxHealth > 0 ? health / maxHealth : 0;
        Label->SetText(std::to_string(Saturate<int>(health)) + "/" + std::to_string(Saturate<int>(maxHealth)));
    }

    Handle<UI::Graphic> Bar;
    Handle<UI::Text> Label;
};

} // namespace Brackenvow
