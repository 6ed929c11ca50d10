#pragma once

#include "engine/scene/GameObject.h"
#include "shared-data/records/AbilityRecords.h"

namespace Brackenvow
{

class CreatureAbility;
class LocalizationService;
class WorldCreature;
struct CardVisualHolder;

namespace UI
{
class Graphic;
class Image;
class Text;
} // namespace UI

/// The face of an ability's card, in the battle's hand and in the menus. It keeps to the player's language.
class CardUIHolder final : public Component
{
public:
    struct Parts
    {
        Handle<UI::Image> IconImage;
        Handle<UI::Image> FrameImage;
        Handle<UI::Image> FrameInsideImage;
        Handle<UI::Image> RarityImage;
        Handle<UI::Image> ContainerImage;
        Handle<UI::Text> RarityText;
        Handle<UI::Text> NameText;
        Handle<UI::Text> DescriptionText;
        /// The whole cooldown.
        Handle<UI::Text> CooldownTimeText;
        /// The turns still to wait.
        Handle<UI::Text> RuntimeCooldownTimeText;
        /// Shown while it cools down.
        Handle<GameObject> CooldownContainer;
        Handle<UI::Graphic> CooldownImage;
    };

    explicit CardUIHolder(Parts parts);

    /// For a battle.
    void Initialize(const WorldCreature& selectedCreature, const CreatureAbility& ability, bool useCooldown);
    /// For a menu.
    void Initialize(CreatureType type, const AbilityDto& ability, bool useCooldown);

    void EnableGreyscale() { SetGreyscale(1); }
    void DisableGreyscale() { SetGreyscale(0); }
    /// The share of the cooldown that is still to run.
    void OnCooldownTick(float value);

private:
    struct Wording
    {
        RarityType Rarity;
        StringMap Name;
        StringMap Description;
    };

    void OnEnable() override;
    void Show(CreatureType type, int iconId, int coolDown, Wording wording);
    void ShowCooldown(int current, int full);
    void UpdateData();
    void SetGreyscale(float amount);

    Injected<CardVisualHolder> _cardVisualHolder;
    Injected<LocalizationService> _localizationService;
    Parts _parts;
    std::optional<Wording> _wording;
};

} // namespace Brackenvow
