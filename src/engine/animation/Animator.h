#pragma once

#include "base/Event.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"

namespace Brackenvow
{
/// Plays a controller's clips on the objects below its own. Without a controller it does nothing; a parameter or state
/// that the controller lacks is logged as a warning.
class Animator final : public Component
{
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr)
        : _controller(std::move(controller))
    {}

    /// Installs it and rebinds.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    /// Finds the animated objects again, resets the parameters and starts the entry state from its beginning.
    void Rebind();

    void SetTrigger(std::string_view name) { SetReal(name, 1); }
    void SetBool(std::string_view name, bool value) { SetReal(name, value ? 1 : 0); }
    void SetReal(std::string_view name, float value);
    /// A bool or a trigger is 0 or 1.
    float GetParameter(std::string_view name) const;

    /// Starts a state now. The pose follows within `fade` seconds, which by default is just enough to avoid a jolt.
    void Play(std::string_view state, float fade = 0.06f);
    /// Empty without a controller.
    std::string_view CurrentState() const;

    /// Moves the animation on, as each frame does.
    void Advance(float seconds);

    /// The name of each event that a clip passes.
    Event<const std::string&> OnEvent;

private:
    struct Node
    {
        Handle<GameObject> Object;
        Pose Rest;
        Pose FadeFrom;
        Pose Current;
    };

    void OnCreate() override;
    void OnUpdate(float deltaTime) override { Advance(deltaTime); }

    std::optional<std::size_t> Bind(std::string_view path);
    void Enter(std::size_t state, float fade);
    void TakeTransition();
    bool CanTake(const AnimatorTransition& transition) const;
    bool IsTrigger(const AnimatorCondition& condition) const;
    void PassTime(float seconds);
    void ApplyPose();
    void RaiseEvents();
    const AnimatorState& State() const { return _controller->States[_state]; }

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Node> _nodes;
    /// For each state, the node of each track of its clip.
    std::vector<std::vector<std::optional<std::size_t>>> _trackNodes;
    std::vector<float> _parameters;

    std::size_t _state = 0;
    float _time = 0;
    bool _hasPlayedThrough = false;
    std::size_t _nextEvent = 0;
    float _fade = 0;
    float _fadeLeft = 0;
    std::vector<std::string> _dueEvents;
};
} // namespace Brackenvow
