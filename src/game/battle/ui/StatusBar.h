#pragma once

#include "engine/scene/GameObject.h"
#include "game/battle/ui/HorizontalLayoutPlacement.h"
#include "game/foundation/data/IconTable.h"
#include "shared-data/rules/IGamePlayState.h"

namespace Brackenvow
{

/// The icons of the effects that act on a creature.
class StatusBar final : public Component
{
public:
    /// `icon` has a `UI::Image` on its root. Effects placed on the health bar go into `topHolder`, the others into
    /// `leftHolder`.
    StatusBar(Template icon, HorizontalLayoutPlacement& topHolder, HorizontalLayoutPlacement& leftHolder)
        : _icon(std::move(icon)), _topHolder(topHolder), _leftHolder(leftHolder)
    {}

    void AddEffector(const EffectorPtr& effector);
    void RemoveEffector(const EffectorPtr& effector);

private:
    struct StatusBarEffectorData
    {
        Handle<GameObject> VisualIcon;
        EffectorPtr Effector;
    };

    Injected<EffectorsIconsData> _icons;
    Template _icon;
    Handle<HorizontalLayoutPlacement> _topHolder;
    Handle<HorizontalLayoutPlacement> _leftHolder;
    std::vector<StatusBarEffectorData> _shown;
};

} // namespace Brackenvow
