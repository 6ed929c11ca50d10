/*
 * Checks a controller against the loaded clips and looks up its states and parameters by name.
 * `Link` must succeed before an `Animator` uses the controller, because the animator dereferences
 * `Motion`, and the lookups of the entry state and of condition parameters, without a check.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Brackenvow
{
namespace
{
template <class Named>
std::optional<std::size_t> IndexOf(const std::vector<Named>& list, std::string_view name)
{
    // Where two entries share a name, the first one is found.
    const auto found = std::ranges::find(list, name, &Named::Name);
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

void Require(bool exists, std::string_view kind, std::string_view name)
{
    if (!exists)
        throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
}
} // namespace

bool AnimatorCondition::Holds(float parameter) const
{
    switch (Test)
    {
    case AnimatorTest::IsTrue:
        return parameter != 0;
    case AnimatorTest::IsFalse:
        return parameter == 0;
    // A parameter equal to `Value` passes neither this test nor `Less`.
    case AnimatorTest::Greater:
        return parameter > Value;
    case AnimatorTest::Less:
        return parameter < Value;
    }
    return false;
}

void AnimatorController::Link(std::span<const std::shared_ptr<const AnimationClip>> clips)
{
    for (AnimatorState& state : States)
    {
        const auto clip = std::ranges::find(clips, state.Clip, &AnimationClip::Name);
        Require(clip != clips.end(), "clip", state.Clip);
        state.Motion = *clip;
        // An event at 2 on a clip of 1.2 moves to 1.2, so that playing the clip through still
        // reaches it.
        for (AnimationEvent& event : state.Events)
            event.Time = std::min(event.Time, state.Motion->Duration);
        // The animator walks the events with one rising index, so an event out of order would hold
        // back those behind it.
        std::ranges::sort(state.Events, {}, &AnimationEvent::Time);
    }

    Require(FindState(Entry).has_value(), "state", Entry);
    for (const AnimatorTransition& transition : Transitions)
    {
        Require(transition.From.empty() || FindState(transition.From), "state", transition.From);
        Require(FindState(transition.To).has_value(), "state", transition.To);
        for (const AnimatorCondition& condition : transition.Conditions)
            Require(FindParameter(condition.Parameter).has_value(), "parameter", condition.Parameter);
    }
}

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const
{
    return IndexOf(States, name);
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const
{
    return IndexOf(Parameters, name);
}
} // namespace Brackenvow
