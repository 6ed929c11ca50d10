#pragma once

#include "base/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Brackenvow
{

struct SpriteStringElement
{
    SpritePtr Sprite;
    std::string Text;
};

/// The button that offers to reshuffle one ability slot, with what the reshuffle popup shows of that slot.
class ReshuffleItemView final : public Component
{
public:
    explicit ReshuffleItemView(int slotIndex) : SlotIndex(slotIndex) {}

    void Click() { OnClick.Raise(*this); }

    // Authored.
    int SlotIndex;
    int ShowcaseStartScreen = 0;
    std::vector<float> ShowcaseChances;
    std::vector<SpriteStringElement> ShowcaseBuyButtons;

    // Filled by the ability page.
    SpritePtr ShowcaseIcon;
    std::string ShowcaseRarity;
    std::string ShowcaseName;
    std::string ShowcaseText;

    Event<ReshuffleItemView&> OnClick;
};

} // namespace Brackenvow
