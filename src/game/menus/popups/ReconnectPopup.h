#pragma once

#include "engine/scene/Component.h"

namespace Brackenvow
{

/// Asks whether to rejoin an unfinished game or to abandon it.
class ReconnectPopup final : public Component
{
public:
    void Initialize(std::function<void()> onReconnect, std::function<void()> onAbandon)
    {
        _onReconnect = std::move(onReconnect);
        _onAbandon = std::move(onAbandon);
    }

    void OnReconnect() const
    {
        if (_onReconnect)
            _onReconnect();
    }

    void OnAbandon() const
    {
        if (_onAbandon)
            _onAbandon();
    }

private:
    std::function<void()> _onReconnect;
    std::function<void()> _onAbandon;
};

} // namespace Brackenvow
