#pragma once

#include "support/TestEngine.h"

namespace Brackenvow::Testing
{

/// A player's finger. It works through the engine's input alone, so it can press only what a player could, and it runs
/// the frames that each gesture takes. Points are in canvas units.
///
/// A control is named by its object's name, after any of its ancestors' if need be: "Play", "Settings/Close". Where it
/// is not there yet, is moving or is scrolled out of sight, the finger waits and scrolls. If the control stays out of
/// reach, it throws an error that says what is in the way.
class Finger
{
public:
    explicit Finger(TestEngine& engine) : _engine(engine) {}

    /// How long it waits for a control, in real time.
    std::chrono::seconds Patience{20};

    /// The topmost object of that name that shows now, or null.
    GameObject* Find(std::string_view path) const;

    /// Whether a tap would reach it now.
    bool CanReach(std::string_view path) const { return Reach(path).has_value(); }
    bool CanReach(const GameObject& target) const { return Reach(target).has_value(); }

    /// Waits until the control stands still within reach, and gives a point at which a tap reaches it.
    Vector2 Locate(std::string_view path);

    /// Where the main camera shows a point of the world.
    Vector2 LocateInWorld(Vector3 position) const;

    void Tap(std::string_view path) { Tap(Locate(path)); }
    void Tap(Vector2 point);

    void Press(std::string_view path) { Press(Locate(path)); }
    void Press(Vector2 point);
    void MoveTo(Vector2 point, int frames = 8);
    void Release();

    /// Presses, moves and releases.
    void Drag(std::string_view path, Vector2 offset);
    void Drag(Vector2 from, Vector2 to);

    void TurnWheel(Vector2 point, float notches);
    void Back();

private:
    std::vector<GameObject*> FindAll(std::string_view path) const;
    std::optional<Vector2> Reach(std::string_view path) const;
    std::optional<Vector2> Reach(const GameObject& target) const;
    void ScrollTowards(GameObject& target);
    std::string Obstacle(std::string_view path) const;
    void Place(Vector2 point);

    TestEngine& _engine;
    Vector2 _position{0};
};

} // namespace Brackenvow::Testing
