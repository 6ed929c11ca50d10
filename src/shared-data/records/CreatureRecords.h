/*
 * Describes creatures as plain data in several forms: the full definition, the authoring form, a
 * filter, prices, and the creature as an account owns it. AccountCreatureDto wraps an optional
 * CreatureDto and adds the state that belongs to the owner. CreatureDto in turn embeds complete
 * abilities and optional metadata, while the authoring form refers to abilities by id alone.
 */
#pragma once

#include "shared-data/records/AbilityRecords.h"
#include "shared-data/records/ImageEditDto.h"

namespace Brackenvow
{

/// What a creature's look is assembled from.
struct NftMetadataDto : BaseDto
{
    NullableString Name = "";
    NullableString Description = "";
    // Copying the record copies only the pointer, so a change to the map made through one copy
    // shows in all of them.
    std::shared_ptr<PartMap> Attributes; ///< may be null
};
BRACKENVOW_RECORD(NftMetadataDto, "NftMetadata", (BaseDto), (Name, Description, Attributes))

/// A creature as the backend defines it.
struct CreatureDto : BaseDto
{
    NullableString Id;
    NullableString Name;
    StringMap NameTranslations;
    NullableString Description;
    StringMap DescriptionTranslations;
    // Optional because 0 is a value like any other and could not stand for a missing index.
    std::optional<int> NftTokenIndex;
    std::optional<int> NftTokenId;
    NullableString NftContractAddress;
    NullableString OwnerAddress;
    NullableString ImageUrl;
    int ModelRefId = 0;
    CreatureType Type{};
    RarityType Rarity{};
    // May be fractional. CreatureAbilityHelper compares it with whole thresholds, so 3.5 leaves
    // slot 2 closed and 4 opens it.
    float Level = 0;
    // A stored figure: changing Level does not update it.
    float HealthMax = 0;
    // Ids only, whereas Abilities below holds the complete definitions with slot and unlock state.
    std::vector<std::string> ReshuffleAbilityIds;
    std::vector<CreatureAbilityDto> Abilities;
    bool ForTutorialMode = false;
    bool IsBot = false;
    NullableString MissionType;
    // Two things can be absent here, the metadata itself and the Attributes pointer inside it, so
    // a reader has to check both.
    std::optional<NftMetadataDto> NftMetadata;
};
BRACKENVOW_RECORD(CreatureDto, "Creature", (BaseDto),
                  (Id, Name, NameTranslations, Description, DescriptionTranslations, NftTokenIndex, NftTokenId,
                   NftContractAddress, OwnerAddress, ImageUrl, ModelRefId, Type, Rarity, Level, HealthMax,
                   ReshuffleAbilityIds, Abilities, ForTutorialMode, IsBot, MissionType, NftMetadata))

/// The authoring form of a creature.
struct CreatureEditDto
{
    NullableString Id;
    NullableString Name;
    StringMap NameTranslations;
    NullableString Description;
    StringMap DescriptionTranslations;
    int ModelRefId = 0;
    CreatureType Type{};
    RarityType Rarity{};
    float Level = 0;
    float HealthMax = 0;
    // Empty when the edit brings no image. The record has no ImageUrl, unlike CreatureDto.
    std::optional<ImageEditDto> NewImage;
    // With ids alone, an edit cannot state the slot index or the unlock flag that
    // CreatureAbilityDto carries.
    std::vector<std::string> AbilityIds;
    StringMap Attributes;
    bool ForTutorialMode = false;
    bool IsBot = false;
    NullableString MissionType;
};
BRACKENVOW_JSON_RECORD(CreatureEditDto, "Creature", (),
                       (Id, Name, NameTranslations, Description, DescriptionTranslations, ModelRefId, Type, Rarity,
                        Level, HealthMax, NewImage, AbilityIds, Attributes, ForTutorialMode, IsBot, MissionType))

struct CreatureFilterDto
{
    // A plain bool has no third state, so a filter left at its defaults looks the same as one that
    // asks for false.
    bool ForTutorialMode = false;
    bool IsBot = false;
    NullableString MissionType;
};
BRACKENVOW_RECORD(CreatureFilterDto, "Creature", (), (ForTutorialMode, IsBot, MissionType))

/// The price of a reshuffle. An absent amount means that it cannot be paid in that currency.
struct CreatureReshufflePriceDto
{
    CreatureReshuffleType Type{};
    // An amount of 0 is present and therefore differs from an absent one; test for a value, not
    // for zero.
    std::optional<Decimal> CoinAmount;
    std::optional<Decimal> CrystalAmount;
};
BRACKENVOW_RECORD(CreatureReshufflePriceDto, "Creature", (), (Type, CoinAmount, CrystalAmount))

/// The price of one level-up.
struct CreatureLevelDto
{
    float Level = 0;
    // Each currency is optional on its own, so one price may be present without the other.
    std::optional<Decimal> CoinPrice;
    std::optional<Decimal> CrystalPrice;
};
BRACKENVOW_RECORD(CreatureLevelDto, "CreatureLevel", (), (Level, CoinPrice, CrystalPrice))

/// A creature that an account owns.
struct AccountCreatureDto : BaseDto
{
    NullableString CreatureId;
    NullableString AccountId;
    // May be empty while CreatureId is set, so code that needs the definition has to check before
    // reading it.
    std::optional<CreatureDto> CreatureRef;
    // The record sets no upper limit; the maximum is in the HealthMax of CreatureRef, when that is
    // present.
    float HealthCurrent = 0; ///< outside battle
};
BRACKENVOW_RECORD(AccountCreatureDto, "AccountCreature", (BaseDto), (CreatureId, AccountId, CreatureRef, HealthCurrent))

struct AccountCreatureStateUpdateDto
{
    NullableString CreatureId;
    float HealthCurrent = 0;
};
BRACKENVOW_RECORD(AccountCreatureStateUpdateDto, "AccountCreature", (), (CreatureId, HealthCurrent))

/// Names the owned potion to use on a creature.
struct AccountCreatureUseHealDto
{
    std::int64_t EquipmentItemId = 0;
};
BRACKENVOW_JSON_RECORD(AccountCreatureUseHealDto, "AccountCreature", (), (EquipmentItemId))

} // namespace Brackenvow
