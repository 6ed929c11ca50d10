#pragma once

#include "game/menus/controls/LoadIndicator.h"
#include "game/menus/controls/ObjectList.h"
#include "game/menus/creatures/HealthDisplay.h"
#include "game/scenes/theme/Widgets.h"

namespace Brackenvow
{

class CreaturesCardsContainer;
class PotionsContainer;

// What more than one of the menu's screens shows. Each furnishes a node that the caller has sized and placed.

/// The game's name.
void AddWordmark(UI::Node node, float size);

HealthDisplay AddHealthBar(UI::Node node);

/// Three empty stars in a row as high as the node. Gives the full ones that cover them.
ObjectList AddStars(UI::Node node);

/// A spinner in the node's middle, and for a failure a notice with a "Retry" button. Both start hidden.
struct LoadStatus
{
    explicit LoadStatus(UI::Node node);

    LoadIndicator::Parts Parts;
    Handle<UI::Button> Retry;
};

/// A parchment card with a 4:3 landscape across its top.
struct PictureCard
{
    PictureCard(UI::Node node, std::string picture);

    UI::Node Frame;
    UI::Image& Picture;
    /// The room under the picture.
    UI::Node Body;
};

/// Creature cards that scroll: in one row, or in a grid from the top down.
CreaturesCardsContainer& AddCreatureList(UI::Node node, UI::Orientation direction);

/// It wants about 370 by 196.
PotionsContainer& AddPotionStrip(UI::Node node);

} // namespace Brackenvow
