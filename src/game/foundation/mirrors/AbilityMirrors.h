/*
 * Holds the editable mirrors of an ability and its parts, which form a tree: an ability has
 * phases, a phase has applicators and effectors, and an effector may hold one more effector. Each
 * part converts to its shared record with ToDto and back with the static FromDto, and a parent
 * calls the converters of its children. The predicates tell which fields count for the chosen
 * kind. The conversions do not ask them and carry the other fields too.
 */
#pragma once

#include "base/TextFormat.h"
#include "game/foundation/mirrors/Mirroring.h"
#include "shared-data/records/AbilityRecords.h"

namespace Brackenvow
{

// Braced lists fill it by position, so Min has to stay first.
struct ValueRangeInt
{
    int Min = 0;
    int Max = 0;
};

// One row of a damage table. The record has the two numbers directly and the mirror has them
// inside a range, hence the double braces in FromDto.
struct CreatureAbilityApplicatorDataMinMaxDtoWrapper
{
    CreatureAbilityApplicatorDataMinMaxDto ToDto() const { return {MinMax.Min, MinMax.Max}; }
    static CreatureAbilityApplicatorDataMinMaxDtoWrapper FromDto(const CreatureAbilityApplicatorDataMinMaxDto& dto)
    {
        return {{dto.Min, dto.Max}};
    }

    ValueRangeInt MinMax;
};

// FromDto fills the first three fields by position, so their order here and the order there must
// change together.
struct CreatureAbilityApplicatorDataDtoWrapper
{
    AbilityApplicatorDataDto ToDto() const;
    static CreatureAbilityApplicatorDataDtoWrapper FromDto(const AbilityApplicatorDataDto& dto);
    CreatureAbilityApplicatorDataDtoWrapper Copy() const { return *this; }

    // Which fields matter for the chosen kind.
    bool IsDamage() const { return ApplicatorType == AbilityApplicatorType::Damage; }
    bool IsCasterHealthBasedDamage() const { return ApplicatorType == AbilityApplicatorType::CasterHealthBasedDamage; }
    bool NeedsDamageType() const;

    AbilityApplicatorType ApplicatorType{};
    AbilityDamageType DamageType{};
    ValueRangeInt ChangeInHealth;
    // Conversion keeps the keys as they are and changes only the type of the ranges.
    OrderedMap<float, CreatureAbilityApplicatorDataMinMaxDtoWrapper> DamageTable;
};

// An effector can hold another of its own type, so copying or converting one goes down the whole
// chain.
struct CreatureAbilityEffectorDataDtoWrapper
{
    /// Makes up a missing id and keeps it: the rules find an effect's definition by it.
    EffectorDataPtr ToDto() const;
    static CreatureAbilityEffectorDataDtoWrapper FromDto(const EffectorDataPtr& dto);
    CreatureAbilityEffectorDataDtoWrapper Copy() const { return *this; }

    // Which fields matter for the chosen kind.
    bool IsDamageTypeRelevant() const
    {
        // For example, ResistanceEffector needs a damage type because its percentage counts, while
        // ConfusionEffector meets none of the three conditions and needs none.
        return IsHealthChangeRelevant() || IsPercentageRelevant() || IsImmunityRelevant();
    }
    bool IsHealthChangeRelevant() const
    {
        return Type == Kind::ApplyDamageWhenAttacked || Type == Kind::HealthEffector;
    }
    bool IsPercentageRelevant() const
    {
        return Type == Kind::AttackModifierEffector || Type == Kind::ResistanceEffector;
    }
    bool IsEffectorDataRelevant() const { return Type == Kind::ApplyEffectorWhenAttacked; }
    bool IsConfusionRelevant() const { return Type == Kind::ConfusionEffector; }
    bool IsImmunityRelevant() const { return Type == Kind::ImmunityEffector; }

    using Kind = CreatureAbilityEffectorDataType;

    // Mutable because ToDto is const and still has to store the id it makes up. A new object gets
    // an id of its own, but a copy keeps the id of its source.
    mutable NullableString Id = NewGuid();
    Kind Type{};
    AbilityEffectorPlacement Placement{};
    int DurationInTurns = 0;
    int Icon = 0;
    NullableString ApplyParticlesVfxName;
    NullableString UpdateParticlesVfxName;
    NullableString RemoveParticlesVfxName;
    AbilityDamageType DamageType{};
    // A std::optional cannot hold the type that is still being defined here; Nested can, as it
    // keeps the value behind a pointer. It still copies like a value, so two copies never share a
    // nested effector.
    Nested<CreatureAbilityEffectorDataDtoWrapper> EffectorData;
    float Percentage = 0;
    float ChanceToAttackDifferentTarget = 0;
    float HealthChange = 0;
    bool BreakOnDamage = false;
};

// The effectors are in four separate lists, by whether they are applied or removed and whether
// that happens at the caster or at the targets.
struct CreatureAbilityPhaseDtoWrapper
{
    AbilityPhaseDto ToDto() const;
    static CreatureAbilityPhaseDtoWrapper FromDto(const AbilityPhaseDto& dto);
    CreatureAbilityPhaseDtoWrapper Copy() const { return *this; }

    // Which fields matter for the chosen kind.
    bool ShowCreaturesToSelect() const { return TargetSelectorType != AbilityTargetSelectorType::Self; }
    bool ShowTrajectoryType() const { return IsRanged(); }
    // Every range type other than Melee counts as ranged, including one added later.
    bool IsRanged() const { return RangeType != AbilityRangeType::Melee; }

    // The choices that an editor offers for the names.
    static std::vector<std::string> GetAllVfxNames() { return {"(None)", "VfxExample1", "VfxExample2"}; }
    static std::vector<std::string> GetAllSfxNames() { return {"(None)", "SfxExample1", "SfxExample2"}; }

    AbilityTargetSelectorType TargetSelectorType{};
    int CreaturesToSelect = 0;
    AbilityRangeType RangeType{};
    AbilityRangedTrajectoryType TrajectoryType{};
    NullableString StartVfxName;
    NullableString StartAudioName;
    NullableString ProjectileVfxName;
    NullableString ProjectileAudioName;
    // The shared converter uses one spelling for both sides, so this name has to match the
    // record's.
    float ProjectleVFXDuration = 0;
    NullableString EndVfxName;
    NullableString EndAudioName;
    std::vector<CreatureAbilityApplicatorDataDtoWrapper> Applicators;
    std::vector<CreatureAbilityEffectorDataDtoWrapper> EffectorsToApplyAtCaster;
    std::vector<CreatureAbilityEffectorDataDtoWrapper> EffectorsToRemoveFromCaster;
    std::vector<CreatureAbilityEffectorDataDtoWrapper> EffectorsToApplyAtTargets;
    std::vector<CreatureAbilityEffectorDataDtoWrapper> EffectorsToRemoveFromTargets;
};

// The root of the tree. Unlike an effector, it makes up no id: an empty one goes into the record
// as it is.
struct CreatureAbilityDtoWrapper
{
    CreatureAbilityDto ToDto() const;
    static CreatureAbilityDtoWrapper FromDto(const AbilityDto& dto);
    // Replaces the whole wrapper, so nothing of its former content remains.
    static void ApplyFromDto(CreatureAbilityDtoWrapper& wrapper, const AbilityDto& dto) { wrapper = FromDto(dto); }
    CreatureAbilityDtoWrapper Copy() const { return *this; }

    NullableString Id;
    RarityType Rarity{};
    NullableString Name;
    StringMap NameTranslations;
    NullableString Description;
    StringMap DescriptionTranslations;
    bool IsAvailableForReshuffle = false;
    // The record calls this list ApplyToCreatureTypes, so ToDto and FromDto each copy it in a line
    // of their own.
    std::vector<CreatureType> CreatureTypeWhichCanReceive;
    int Loops = 0;
    int CoolDown = 0;
    int IconVisualId = 0;
    int FrameVisualId = 0;
    int DescriptionVisualId = 0;
    std::vector<CreatureAbilityPhaseDtoWrapper> Phases;
};

} // namespace Brackenvow
