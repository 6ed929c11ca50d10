/*
 * Runs the states of a linked `AnimatorController` and writes the resulting pose to the objects
 * below its own. `Rebind` resolves each track's path to an index into `_nodes` once, so that a
 * frame needs no search by path. `Advance` then takes at most one transition, moves the clip on,
 * applies the pose and raises the events, in that order. An empty `_trackNodes` means that nothing
 * is bound, which `SetReal`, `Play` and `Advance` check before they read `_controller`.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Ease.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brackenvow
{
namespace
{
// Follows the path one name at a time: "Hips/Leg" finds "Hips" below the root, then "Leg" below
// that. Gives null as soon as a name is missing.
GameObject* FindByPath(GameObject& root, std::string_view path)
{
    const std::size_t slash = path.find('/');
    GameObject* child = root.FindChild(path.substr(0, slash));
    return child && slash != path.npos ? FindByPath(*child, path.substr(slash + 1)) : child;
}
} // namespace

void Animator::OnCreate()
{
    // A controller set before this is bound already, and a second `Rebind` would reset the
    // parameters set since.
    if (_trackNodes.empty())
        Rebind();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    _controller = std::move(controller);
    Rebind();
}

void Animator::Rebind()
{
    // The old nodes go back to rest first, because `Bind` reads the present transform as the new
    // rest pose.
    for (const Node& node : std::exchange(_nodes, {}))
        if (node.Object)
            node.Object->GetTransform().SetLocalPose(node.Rest.Position, node.Rest.Rotation, node.Rest.Scale);
    _trackNodes.clear();
    _parameters.clear();
    if (!_controller)
        return;

    for (const AnimatorState& state : _controller->States)
    {
        auto& nodes = _trackNodes.emplace_back();
        for (const AnimationTrack& track : state.Motion->Tracks)
            nodes.push_back(Bind(track.Path));
    }
    for (const AnimatorParameter& parameter : _controller->Parameters)
        _parameters.push_back(parameter.Default);
    Enter(*_controller->FindState(_controller->Entry), 0);
    ApplyPose();
}

std::optional<std::size_t> Animator::Bind(std::string_view path)
{
    GameObject* object = FindByPath(GetObject(), path);
    if (!object)
        return std::nullopt;
    // Tracks that animate the same object share a node; with separate ones, the last written in
    // `ApplyPose` would undo the others.
    const auto known = std::ranges::find(_nodes, object, [](const Node& node) { return node.Object.Get(); });
    if (known != _nodes.end())
        return known - _nodes.begin();

    const Transform& transform = object->GetTransform();
    const Pose rest = {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    _nodes.push_back({object, rest, rest, rest});
    return _nodes.size() - 1;
}

void Animator::SetReal(std::string_view name, float value)
{
    if (_trackNodes.empty())
        return;
    if (const auto parameter = _controller->FindParameter(name))
        _parameters[*parameter] = value;
    else
        Log::Warning(fmt::format("The animator of {} has no parameter \"{}\".", GetObject().Name, name));
}

float Animator::GetParameter(std::string_view name) const
{
    const auto parameter = _trackNodes.empty() ? std::nullopt : _controller->FindParameter(name);
    return parameter ? _parameters[*parameter] : 0;
}

void Animator::Play(std::string_view state, float fade)
{
    if (_trackNodes.empty())
        return;
    const auto index = _controller->FindState(state);
    if (!index)
        return Log::Warning(fmt::format("The animator of {} has no state \"{}\".", GetObject().Name, state));

    // Must come before `Enter`, which resets `_nextEvent` and so forgets which events were still
    // ahead.
    for (const AnimationEvent& event : std::span(State().Events).subspan(_nextEvent))
        if (event.Always)
            _dueEvents.push_back(event.Name);
    Enter(*index, fade);
}

std::string_view Animator::CurrentState() const
{
    return _trackNodes.empty() ? std::string_view() : State().Name;
}

void Animator::Advance(float seconds)
{
    if (_trackNodes.empty())
        return;
    TakeTransition();
    PassTime(seconds);
    ApplyPose();
    RaiseEvents();
}

void Animator::Enter(std::size_t state, float fade)
{
    _state = state;
    _time = 0;
    _hasPlayedThrough = false;
    _nextEvent = 0;
    _fade = _fadeLeft = fade;
    // Fading from the pose on screen, and not from the old clip, stays smooth when one fade interrupts another.
    for (Node& node : _nodes)
        node.FadeFrom = node.Current;
}

void Animator::TakeTransition()
{
    const auto& transitions = _controller->Transitions;
    const auto taken = std::ranges::find_if(transitions, [this](const auto& each) { return CanTake(each); });
    if (taken != transitions.end())
    {
        // Only the triggers that this transition tested are used up; others stay set for a later
        // one.
        for (const AnimatorCondition& condition : taken->Conditions)
            if (IsTrigger(condition))
                SetBool(condition.Parameter, false);
        Play(taken->To, taken->Duration);
    }
    else if (State().Final)
    {
        // Or they would all fire if the state were left by Play.
        for (const AnimatorParameter& parameter : _controller->Parameters)
            if (parameter.Type == AnimatorParameterType::Trigger)
                SetBool(parameter.Name, false);
    }
}

bool Animator::CanTake(const AnimatorTransition& transition) const
{
    // A transition that names its state may leave it even when it is `Final`; only those from any
    // state are held back.
    const bool isFromAny = transition.From.empty();
    if ((isFromAny ? State().Final : transition.From != State().Name) || (transition.AtEnd && !_hasPlayedThrough))
        return false;

    // Only a trigger restarts a state from anywhere; a lasting condition would restart it every frame.
    const auto isTrigger = [this](const AnimatorCondition& each) { return IsTrigger(each); };
    const auto holds = [this](const AnimatorCondition& each) { return each.Holds(GetParameter(each.Parameter)); };
    return std::ranges::all_of(transition.Conditions, holds) &&
           (!isFromAny || transition.To != State().Name || std::ranges::any_of(transition.Conditions, isTrigger));
}

bool Animator::IsTrigger(const AnimatorCondition& condition) const
{
    return _controller->Parameters[*_controller->FindParameter(condition.Parameter)].Type ==
           AnimatorParameterType::Trigger;
}

void Animator::PassTime(float seconds)
{
    const AnimatorState& state = State();
    const float duration = state.Motion->Duration;
    _fadeLeft -= seconds;
    _time += seconds * state.Speed;
    _hasPlayedThrough |= _time >= duration;
    // Each round finishes one pass of a looping clip. With a duration of 1 and `_time` at 2.3, an
    // event at 0.5 that is still ahead is queued twice, and `_time` ends at 0.3. A looping clip of
    // no length must return after one round, or this would never end.
    for (;; _time -= duration, _nextEvent = 0)
    {
        for (; _nextEvent < state.Events.size() && state.Events[_nextEvent].Time <= _time; ++_nextEvent)
            _dueEvents.push_back(state.Events[_nextEvent].Name);
        if (!state.Loop || _time < duration || duration <= 0)
            return;
    }
}

void Animator::ApplyPose()
{
    // Starting from rest lets a property that the present clip has no track for return there,
    // instead of keeping the last state's value.
    for (Node& node : _nodes)
        node.Current = node.Rest;
    const std::vector<AnimationTrack>& tracks = State().Motion->Tracks;
    for (std::size_t track = 0; track < tracks.size(); ++track)
        if (const auto node = _trackNodes[_state][track])
            tracks[track].Sample(_time, _nodes[*node].Current);

    for (Node& node : _nodes)
    {
        // With `_fade` 0.2 and `_fadeLeft` 0.05, the ease is read at 0.75.
        if (_fadeLeft > 0)
            node.Current = Blend(node.FadeFrom, node.Current, Evaluate(Ease::OutSine, 1 - _fadeLeft / _fade));
        if (node.Object)
            node.Object->GetTransform().SetLocalPose(node.Current.Position, node.Current.Rotation, node.Current.Scale);
    }
}

void Animator::RaiseEvents()
{
    // The list is taken out first, since a handler may call `Play`, which can add to it; such
    // names wait for the next `Advance`. A handler may also destroy the animator, hence the check
    // before each name.
    for (const std::string& name : std::exchange(_dueEvents, {}))
        if (!IsDestroyed())
            OnEvent.Raise(name);
}
} // namespace Brackenvow
