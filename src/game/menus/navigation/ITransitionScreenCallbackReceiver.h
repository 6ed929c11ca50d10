#pragma once

namespace Brackenvow
{

/// A component of a screen that wants to know when the camera has arrived and the screen is shown.
class ITransitionScreenCallbackReceiver
{
public:
    virtual ~ITransitionScreenCallbackReceiver() = default;
    virtual void OnScreenShow() = 0;
};

} // namespace Brackenvow
