#include "game/menus/controls/NamedIcon.h"

#include "base/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/foundation/data/IconTable.h"

namespace Brackenvow
{

void NamedIcon::OnCreate()
{
    // A screen may have chosen another picture before the object was first activated.
    auto& image = GetObject().GetOrAddComponent<UI::Image>();
    if (!image.Sprite && !_id.empty())
        image.Sprite = GetObject().GetScope().Resolve<IconsData>().GetIcon(_id);
}

} // namespace Brackenvow
