#pragma once

#include "base/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/foundation/assets/ImageCache.h"
#include "game/foundation/data/IconTable.h"
#include "game/foundation/data/PlayerWorldItemsHolder.h"
#include "game/menus/creatures/HealthDisplay.h"
#include "shared-data/records/CreatureRecords.h"

namespace Brackenvow
{

/// One of the account's creatures as a card. The button on its object clicks it.
class CreatureCardUI final : public Component
{
public:
    /// The labels and the health are optional.
    struct Parts
    {
        Handle<UI::Text> NameLabel;
        Handle<UI::Text> LevelLabel;
        Handle<UI::Text> TypeLabel;
        Handle<UI::Text> RarityLabel;
        Handle<UI::Image> Icon;
        Handle<UI::Image> Frame;
        Handle<UI::Image> FrameBackground;
        Handle<GameObject> Highlight;
        HealthDisplay Health;
    };

    explicit CreatureCardUI(Parts parts) : _parts(std::move(parts)) {}

    /// Fails for a record without a definition, and for a rarity that has no frame.
    void Initialize(AccountCreatureDto dto, const IconsData& iconsData, const PlayerWorldItemsHolder& worldItems);
    void Click() { OnClick.Raise(*this); }
    void SetHighlight(bool isHighlighted) { _parts.Highlight->SetActive(isHighlighted); }

    AccountCreatureDto Data;
    Event<CreatureCardUI&> OnClick;

private:
    void OnStart() override;
    void LoadImage(const CreatureDto& creature, const PlayerWorldItemsHolder& worldItems);

    Parts _parts;
    Injected<ImageCache> _imageCache;
};

} // namespace Brackenvow
