#pragma once

#include "shared-data/records/Record.h"

namespace Brackenvow
{

/// A roll from Min up to, but not including, Max.
struct CreatureAbilityApplicatorDataMinMaxDto
{
    int Min = 0;
    int Max = 0;
};
BRACKENVOW_RECORD(CreatureAbilityApplicatorDataMinMaxDto, "Ability", (), (Min, Max))

/// One immediate effect of a phase. DamageTable holds roll ranges by the caster's health in percent; its order counts.
struct AbilityApplicatorDataDto : CreatureAbilityApplicatorDataMinMaxDto
{
    AbilityApplicatorType ApplicatorType{};
    AbilityDamageType DamageType{};
    OrderedMap<float, CreatureAbilityApplicatorDataMinMaxDto> DamageTable;
};
BRACKENVOW_RECORD(AbilityApplicatorDataDto, "Ability", (CreatureAbilityApplicatorDataMinMaxDto),
                  (ApplicatorType, DamageType, DamageTable))

struct AbilityEffectorDataDto;

/// The rules compare effect definitions by identity, so they are shared and never copied.
using EffectorDataPtr = std::shared_ptr<const AbilityEffectorDataDto>;

/// The definition of a lasting effect. Each kind reads its own optional members.
struct AbilityEffectorDataDto
{
    NullableString Id;
    CreatureAbilityEffectorDataType Type{};
    AbilityEffectorPlacement Placement{};
    int Icon = 0;
    NullableString ApplyParticlesVfxName;
    NullableString UpdateParticlesVfxName;
    NullableString RemoveParticlesVfxName;
    int DurationInTurns = 0;
    std::optional<AbilityDamageType> DamageType;
    EffectorDataPtr EffectorData;                       ///< what ApplyEffectorWhenAttacked puts on the attacker
    std::optional<float> Percentage;                    ///< a factor: 0.5 halves
    std::optional<float> ChanceToAttackDifferentTarget; ///< 0 to 100
    std::optional<float> HealthChange;                  ///< negative for damage
    std::optional<bool> BreakOnDamage;
};
BRACKENVOW_RECORD(AbilityEffectorDataDto, "Ability", (),
                  (Id, Type, Placement, Icon, ApplyParticlesVfxName, UpdateParticlesVfxName, RemoveParticlesVfxName,
                   DurationInTurns, DamageType, EffectorData, Percentage, ChanceToAttackDifferentTarget, HealthChange,
                   BreakOnDamage))

/// One step of an ability: whom it reaches, how it looks and what it does.
struct AbilityPhaseDto
{
    AbilityTargetSelectorType TargetSelectorType{};
    int CreaturesToSelect = 0;
    AbilityRangeType RangeType{};
    AbilityRangedTrajectoryType TrajectoryType{};
    NullableString StartVfxName;
    NullableString StartAudioName;
    NullableString ProjectileVfxName;
    NullableString ProjectileAudioName;
    float ProjectleVFXDuration = 0; ///< flight time in seconds
    NullableString EndVfxName;
    NullableString EndAudioName;
    std::vector<AbilityApplicatorDataDto> Applicators;
    std::vector<EffectorDataPtr> EffectorsToApplyAtCaster;
    std::vector<EffectorDataPtr> EffectorsToRemoveFromCaster;
    std::vector<EffectorDataPtr> EffectorsToApplyAtTargets;
    std::vector<EffectorDataPtr> EffectorsToRemoveFromTargets;
};
BRACKENVOW_RECORD(AbilityPhaseDto, "Ability", (),
                  (TargetSelectorType, CreaturesToSelect, RangeType, TrajectoryType, StartVfxName, StartAudioName,
                   ProjectileVfxName, ProjectileAudioName, ProjectleVFXDuration, EndVfxName, EndAudioName, Applicators,
                   EffectorsToApplyAtCaster, EffectorsToRemoveFromCaster, EffectorsToApplyAtTargets,
                   EffectorsToRemoveFromTargets))

/// An ability as the backend defines it. Translations are keyed by locale code.
struct AbilityDto : BaseDto
{
    NullableString Id;
    RarityType Rarity{};
    int Loops = 0;    ///< how many times the phases run in one use
    int CoolDown = 0; ///< turns the ability rests after a use
    int FrameVisualId = 0;
    int IconVisualId = 0;
    int DescriptionVisualId = 0;
    NullableString Name;
    StringMap NameTranslations;
    NullableString Description;
    StringMap DescriptionTranslations;
    NullableString ImageUrl;
    std::vector<AbilityPhaseDto> Phases;
    std::vector<CreatureType> ApplyToCreatureTypes;
    bool IsAvailableForReshuffle = false;
};
BRACKENVOW_RECORD(AbilityDto, "Ability", (BaseDto),
                  (Id, Rarity, Loops, CoolDown, FrameVisualId, IconVisualId, DescriptionVisualId, Name,
                   NameTranslations, Description, DescriptionTranslations, ImageUrl, Phases, ApplyToCreatureTypes,
                   IsAvailableForReshuffle))

/// The authoring form of an ability.
struct AbilityEditDto
{
    NullableString Id;
    RarityType Rarity{};
    int Loops = 0;    ///< how many times the phases run in one use
    int CoolDown = 0; ///< turns the ability rests after a use
    int FrameVisualId = 0;
    int IconVisualId = 0;
    int DescriptionVisualId = 0;
    NullableString Name;
    StringMap NameTranslations;
    NullableString Description;
    StringMap DescriptionTranslations;
    std::vector<AbilityPhaseDto> Phases;
    std::vector<CreatureType> ApplyToCreatureTypes;
    bool IsAvailableForReshuffle = false;
};
BRACKENVOW_RECORD(AbilityEditDto, "Ability", (),
                  (Id, Rarity, Loops, CoolDown, FrameVisualId, IconVisualId, DescriptionVisualId, Name,
                   NameTranslations, Description, DescriptionTranslations, Phases, ApplyToCreatureTypes,
                   IsAvailableForReshuffle))

struct AbilityFilterDto
{
};
BRACKENVOW_RECORD(AbilityFilterDto, "Ability", (), ())

/// An ability as equipped on a creature.
struct CreatureAbilityDto : AbilityDto
{
    int Index = 0;                  ///< the slot, 0 to 3
    bool IsAvailableForUse = false; ///< the slot is unlocked
};
BRACKENVOW_RECORD(CreatureAbilityDto, "CreatureAbility", (AbilityDto), (Index, IsAvailableForUse))

} // namespace Brackenvow
