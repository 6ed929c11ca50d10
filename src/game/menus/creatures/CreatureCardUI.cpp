/*
 * Fills a card from an account's creature: labels where present, the picture, the frame for its
 * rarity and the health. The picture is set in two steps, first an icon from the local table and
 * later, if one arrives, the portrait loaded from its address.
 */
#include "game/menus/creatures/CreatureCardUI.h"

#include "base/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "game/foundation/localization/LocalizationExtensions.h"
#include "game/menus/controls/Localize.h"

namespace Brackenvow
{

namespace
{

constexpr std::size_t ShownIdLength = 8;

// Gives the base name of the frame icon. Initialize appends a suffix for the background, so a new
// rarity needs a name here and both icons in the table.
std::string FrameOf(RarityType rarity)
{
    switch (rarity)
    {
    case RarityType::Common:
        return "creature_card_frame_common";
    case RarityType::Rare:
        return "creature_card_frame_rare";
    case RarityType::Legendary:
        return "creature_card_frame_legendary";
    default:
        throw std::out_of_range("A creature's card needs a rarity of Common, Rare or Legendary.");
    }
}

} // namespace

void CreatureCardUI::OnStart()
{
    if (auto* button = GetObject().GetComponent<UI::Button>())
        UntilDestroyed += button->OnClick.Subscribe(this, &CreatureCardUI::Click);
}

void CreatureCardUI::Initialize(AccountCreatureDto dto, const IconsData& iconsData,
                                const PlayerWorldItemsHolder& worldItems)
{
    Data = std::move(dto);
    // Refers into the card's own Data, because the parameter has just been moved from.
    const CreatureDto& creature = Data.CreatureRef.value();
    if (_parts.NameLabel)
        _parts.NameLabel->SetText(Data.CreatureId.substr(0, ShownIdLength));
    if (_parts.LevelLabel)
        _parts.LevelLabel->SetText(std::to_string(Saturate<int>(creature.Level + 1)));
    if (_parts.TypeLabel)
        _parts.TypeLabel->SetText(std::string(EnumName(creature.Type)));
    if (_parts.RarityLabel)
        Localize(*_parts.RarityLabel, std::string(LocalizationExtensions::GetLocalizationString(creature.Rarity)));
    LoadImage(creature, worldItems);

    const std::string frame = FrameOf(creature.Rarity);
    _parts.Frame->Sprite = iconsData.GetIcon(frame);
    _parts.FrameBackground->Sprite = iconsData.GetIcon(frame + "_bg");
    _parts.Health.Show(Data.HealthCurrent, creature.HealthMax);
}

void CreatureCardUI::LoadImage(const CreatureDto& creature, const PlayerWorldItemsHolder& worldItems)
{
    // The type's icon also stands in while a portrait is on its way, and if it never comes.
    const auto& models = worldItems.CreaturePrefabs.CreaturePrefabs;
    // A negative id turns into a huge position through the cast, so this one comparison rejects
    // both ends. The icon then stays as it was.
    if (const auto position = static_cast<std::size_t>(creature.ModelRefId); position < models.size())
        _parts.Icon->Sprite = models[position].Icon.Get();
    if (creature.ImageUrl.empty())
        return;
    _imageCache->LoadImage(creature.ImageUrl, {Lifetime(), [this](SpritePtr portrait) {
                                                   // A null portrait is ignored, which leaves the
                                                   // type's icon in place.
                                                   if (portrait)
                                                       _parts.Icon->Sprite = std::move(portrait);
                                               }});
}

} // namespace Brackenvow
