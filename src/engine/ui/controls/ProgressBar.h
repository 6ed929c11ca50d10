#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Identifier.h"

#include <optional>

namespace Brackenvow::UI
{

/// Shows a progress from 0 to 1 by filling a graphic.
class ProgressBar final : public Component
{
public:
    explicit ProgressBar(Graphic& fill, Identifier id = {});

    Identifier Id;
    /// How many seconds of game time `AnimateTo` takes.
    float Duration = 0.6f;

    float Progress() const { return _progress; }

    /// At once. It ends a running animation.
    void SetProgress(float progress);
    void AnimateTo(float progress);

protected:
    void OnUpdate(float deltaTime) override;

private:
    struct Motion
    {
        float From = 0;
        float To = 0;
        float Elapsed = 0;
    };

    void Show(float progress);

    Handle<Graphic> _fill;
    float _progress = 0;
    std::optional<Motion> _motion;
};

} // namespace Brackenvow::UI
