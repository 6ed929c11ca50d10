#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace Brackenvow
{

/// One purchase at a time for the buttons of a screen that spend. From the press that begins a purchase until the
/// screen shows its outcome, and for a moment after that, `IsBusy` holds: the owner greys those buttons and ignores
/// their presses, so that a double tap buys once however fast the server answers. The owner adds it to its own object
/// and keeps a handle; main thread only.
class SpendingGuard final : public Component
{
public:
    /// Longer than the gap between the two taps of a double tap.
    static constexpr float SettlingSeconds = 0.4f;

    bool IsBusy() const { return _isSpending || _settling > 0; }

    /// For a press: false, and nothing is to be spent, while the last purchase is under way or has only just shown.
    bool TryBegin();
    /// For a purchase that follows from one that the player has begun already, such as the pick of a candidate.
    void Begin();
    /// The outcome, whatever it was, is on the screen now.
    void End();

    /// Whenever `IsBusy` changes.
    Event<> OnChanged;

private:
    void OnUpdate(float deltaTime) override;

    bool _isSpending = false;
    float _settling = 0;
};

} // namespace Brackenvow
