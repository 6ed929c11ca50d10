#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace Brackenvow
{

/// Tells those who are no components about the application's focus and pauses. It lives on a persistent object.
class AppStateNotificationService final : public Component
{
public:
    Event<bool> OnApplicationFocusChanged;
    Event<bool> OnApplicationPauseChanged;

private:
    void OnApplicationFocus(bool hasFocus) override { OnApplicationFocusChanged.Raise(hasFocus); }
    void OnApplicationPause(bool isPaused) override { OnApplicationPauseChanged.Raise(isPaused); }
};

} // namespace Brackenvow
