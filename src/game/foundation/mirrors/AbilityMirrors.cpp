/*
 * Converts abilities and their parts between the mirrors and the shared records. An ability
 * converts its phases, a phase its applicators and its four effector lists, and an effector the
 * one nested in it. The field lists stand once, in templates that serve both directions and get
 * the converters of the parts as arguments. What the two sides name or hold differently is added
 * by the ToDto and FromDto around them.
 */
#include "game/foundation/mirrors/AbilityMirrors.h"

namespace Brackenvow
{

namespace
{

using MinMaxMirror = CreatureAbilityApplicatorDataMinMaxDtoWrapper;
using ApplicatorMirror = CreatureAbilityApplicatorDataDtoWrapper;
using EffectorMirror = CreatureAbilityEffectorDataDtoWrapper;
using PhaseMirror = CreatureAbilityPhaseDtoWrapper;

// Each of these serves both directions.

template <class To, class From>
To ConvertEffector(const From& from)
{
    // The nested effector is left to the callers, because the record holds it by pointer and the
    // mirror by value.
    To to;
    to.Id = from.Id;
    to.Type = from.Type;
    to.Placement = from.Placement;
    to.DurationInTurns = from.DurationInTurns;
    to.Icon = from.Icon;
    to.ApplyParticlesVfxName = from.ApplyParticlesVfxName;
    to.UpdateParticlesVfxName = from.UpdateParticlesVfxName;
    to.RemoveParticlesVfxName = from.RemoveParticlesVfxName;
    // The wrapping lets one line read both sides. A plain 0.5 becomes an optional and comes out as
    // 0.5; a source that is already optional is copied, not wrapped twice, and comes out as 0 if
    // absent. After a round trip an absent value is therefore a default one.
    to.DamageType = std::optional(from.DamageType).value_or(AbilityDamageType{});
    to.Percentage = std::optional(from.Percentage).value_or(0);
    to.ChanceToAttackDifferentTarget = std::optional(from.ChanceToAttackDifferentTarget).value_or(0);
    to.HealthChange = std::optional(from.HealthChange).value_or(0);
    to.BreakOnDamage = std::optional(from.BreakOnDamage).value_or(false);
    return to;
}

// The converters run through std::invoke, so one direction can pass const member functions and the
// other static ones.
template <class To, class From>
To ConvertPhase(const From& from, auto convertApplicator, auto convertEffector)
{
    To to;
    to.TargetSelectorType = from.TargetSelectorType;
    to.CreaturesToSelect = from.CreaturesToSelect;
    to.RangeType = from.RangeType;
    to.TrajectoryType = from.TrajectoryType;
    to.StartVfxName = from.StartVfxName;
    to.StartAudioName = from.StartAudioName;
    to.ProjectileVfxName = from.ProjectileVfxName;
    to.ProjectileAudioName = from.ProjectileAudioName;
    to.ProjectleVFXDuration = from.ProjectleVFXDuration;
    to.EndVfxName = from.EndVfxName;
    to.EndAudioName = from.EndAudioName;
    to.Applicators = ConvertAll(from.Applicators, convertApplicator);
    to.EffectorsToApplyAtCaster = ConvertAll(from.EffectorsToApplyAtCaster, convertEffector);
    to.EffectorsToRemoveFromCaster = ConvertAll(from.EffectorsToRemoveFromCaster, convertEffector);
    to.EffectorsToApplyAtTargets = ConvertAll(from.EffectorsToApplyAtTargets, convertEffector);
    to.EffectorsToRemoveFromTargets = ConvertAll(from.EffectorsToRemoveFromTargets, convertEffector);
    return to;
}

template <class To, class From>
To ConvertAbility(const From& from, auto convertPhase)
{
    // The creature types are missing here because the two sides name that list differently.
    To to;
    CopyAbilityFace(to, from);
    to.NameTranslations = from.NameTranslations;
    to.DescriptionTranslations = from.DescriptionTranslations;
    to.IsAvailableForReshuffle = from.IsAvailableForReshuffle;
    to.Phases = ConvertAll(from.Phases, convertPhase);
    return to;
}

} // namespace

AbilityApplicatorDataDto ApplicatorMirror::ToDto() const
{
    // Filled by position: the record takes its range first, while the mirror in FromDto takes it
    // last.
    AbilityApplicatorDataDto dto{{ChangeInHealth.Min, ChangeInHealth.Max}, ApplicatorType, DamageType};
    for (const auto& [health, range] : DamageTable)
        dto.DamageTable[health] = range.ToDto();
    return dto;
}

ApplicatorMirror ApplicatorMirror::FromDto(const AbilityApplicatorDataDto& dto)
{
    ApplicatorMirror mirror{dto.ApplicatorType, dto.DamageType, {dto.Min, dto.Max}};
    for (const auto& [health, range] : dto.DamageTable)
        mirror.DamageTable[health] = MinMaxMirror::FromDto(range);
    return mirror;
}

bool ApplicatorMirror::NeedsDamageType() const
{
    // Only these two kinds are exempt, so a newly added kind needs a damage type until it is
    // listed here.
    return ApplicatorType != AbilityApplicatorType::Cure && ApplicatorType != AbilityApplicatorType::AddActionPoint;
}

EffectorDataPtr EffectorMirror::ToDto() const
{
    // This must come before the conversion, which copies the id into the record.
    if (Id.empty())
        Id = NewGuid();
    auto dto = ConvertEffector<AbilityEffectorDataDto>(*this);
    // The recursion ends at the first effector that holds no other.
    if (EffectorData)
        dto.EffectorData = EffectorData->ToDto();
    return std::make_shared<AbilityEffectorDataDto>(std::move(dto));
}

EffectorMirror EffectorMirror::FromDto(const EffectorDataPtr& dto)
{
    // The pointer must not be null. A record with an empty id gives a mirror with an empty id,
    // since the copy replaces the generated default.
    auto mirror = ConvertEffector<EffectorMirror>(*dto);
    if (dto->EffectorData)
        mirror.EffectorData = FromDto(dto->EffectorData);
    return mirror;
}

AbilityPhaseDto PhaseMirror::ToDto() const
{
    return ConvertPhase<AbilityPhaseDto>(*this, &ApplicatorMirror::ToDto, &EffectorMirror::ToDto);
}

PhaseMirror PhaseMirror::FromDto(const AbilityPhaseDto& dto)
{
    return ConvertPhase<PhaseMirror>(dto, &ApplicatorMirror::FromDto, &EffectorMirror::FromDto);
}

CreatureAbilityDto CreatureAbilityDtoWrapper::ToDto() const
{
    auto dto = ConvertAbility<CreatureAbilityDto>(*this, &PhaseMirror::ToDto);
    dto.ApplyToCreatureTypes = CreatureTypeWhichCanReceive;
    return dto;
}

CreatureAbilityDtoWrapper CreatureAbilityDtoWrapper::FromDto(const AbilityDto& dto)
{
    auto mirror = ConvertAbility<CreatureAbilityDtoWrapper>(dto, &PhaseMirror::FromDto);
    mirror.CreatureTypeWhichCanReceive = dto.ApplyToCreatureTypes;
    return mirror;
}

} // namespace Brackenvow
