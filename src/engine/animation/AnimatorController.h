#pragma once

#include "engine/animation/AnimationClip.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <memory>
#include <optional>
#include <span>

// What a designer writes in content/animators/. Times are in seconds.
namespace Brackenvow
{
/// A trigger stays set until a transition uses it.
BOOST_DEFINE_ENUM_CLASS(AnimatorParameterType, Trigger, Bool, Real)

struct AnimatorParameter
{
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Trigger;
    float Default = 0;
};
BOOST_DESCRIBE_STRUCT(AnimatorParameter, (), (Name, Type, Default))

struct AnimationEvent
{
    float Time = 0;
    std::string Name;
    /// Raised even if the state is left before its time.
    bool Always = false;
};
BOOST_DESCRIBE_STRUCT(AnimationEvent, (), (Time, Name, Always))

struct AnimatorState
{
    std::string Name;
    std::string Clip;
    bool Loop = false;
    float Speed = 1;
    /// Transitions from any state do not leave this one.
    bool Final = false;
    std::vector<AnimationEvent> Events;

    /// The clip of that name, once linked.
    std::shared_ptr<const AnimationClip> Motion;
};
BOOST_DESCRIBE_STRUCT(AnimatorState, (), (Name, Clip, Loop, Speed, Final, Events))

BOOST_DEFINE_ENUM_CLASS(AnimatorTest, IsTrue, IsFalse, Greater, Less)

struct AnimatorCondition
{
    std::string Parameter;
    AnimatorTest Test = AnimatorTest::IsTrue;
    float Value = 0;

    bool Holds(float parameter) const;
};
BOOST_DESCRIBE_STRUCT(AnimatorCondition, (), (Parameter, Test, Value))

struct AnimatorTransition
{
    /// Empty for any state.
    std::string From;
    std::string To;
    /// Of the cross-fade.
    float Duration = 0.15f;
    /// Only once the clip has played through.
    bool AtEnd = false;
    std::vector<AnimatorCondition> Conditions;
};
BOOST_DESCRIBE_STRUCT(AnimatorTransition, (), (From, To, Duration, AtEnd, Conditions))

/// The states of a rig and the ways between them. Shared, and never changed once linked.
struct AnimatorController
{
    /// The key of the model that holds the clips.
    std::string Clips;
    std::string Entry;
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorState> States;
    /// The first whose conditions all hold is taken.
    std::vector<AnimatorTransition> Transitions;

    /// Gives each state its clip. Throws std::runtime_error when a name of any kind leads nowhere.
    void Link(std::span<const std::shared_ptr<const AnimationClip>> clips);

    std::optional<std::size_t> FindState(std::string_view name) const;
    std::optional<std::size_t> FindParameter(std::string_view name) const;
};
BOOST_DESCRIBE_STRUCT(AnimatorController, (), (Clips, Entry, Parameters, States, Transitions))
} // namespace Brackenvow
