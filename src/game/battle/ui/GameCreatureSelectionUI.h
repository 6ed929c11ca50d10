#pragma once

#include "base/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/drawing/BoxStyle.h"
#include "game/battle/creatures/CreatureTypes.h"
#include "game/foundation/data/IconTable.h"

namespace Brackenvow
{

class ImageCache;

namespace SDKWrappers
{
class AccountCreatureService;
}

namespace UI
{
class Image;
class Panel;
} // namespace UI

/// One creature in the creature bar: its picture, and whether it is selected, spent, stunned or dead.
class GameCreatureSelectionUI final : public Component
{
public:
    struct Parts
    {
        Handle<GameObject> SelectedIndicator;
        Handle<GameObject> SkullIcon;
        Handle<GameObject> StunIcon;
        Handle<UI::Panel> Background;
        Handle<UI::Image> Icon;
        UI::BoxStyle DeadBackground;
        UI::BoxStyle AliveBackground;
        UI::BoxStyle SelectedBackground;
    };

    explicit GameCreatureSelectionUI(Parts parts);

    /// Throws std::out_of_range for an unknown creature type.
    void Initialize(WorldCreature& creature, const IconsData& iconsData);
    /// Shows its creature, if it has one, as that is now.
    void SetIconState();
    /// For its button.
    void OnClickHandler();

    const Handle<WorldCreature>& Creature() const { return _creature; }

    Event<Handle<WorldCreature>> OnClick;
    Event<GameCreatureSelectionUI&, int> ActionPointsChanged;

private:
    void LoadPortrait(const std::string& url);

    Injected<SDKWrappers::AccountCreatureService> _accountCreatureService;
    Injected<ImageCache> _imageCache;
    Parts _parts;
    Handle<WorldCreature> _creature;
};

} // namespace Brackenvow
