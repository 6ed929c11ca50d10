/*
 * Reads the rig data from its JSON file and fetches every animator controller it refers to before
 * handing it out as const.
 */
#include "game/foundation/data/PartToBoneData.h"

namespace Brackenvow
{

std::shared_ptr<const PartToBoneData> AssetFormat<PartToBoneData>::Read(const AssetCatalogue& catalogue,
                                                                        const AssetLocation& location)
{
    const auto data = std::make_shared<PartToBoneData>(ReadDataAsset<PartToBoneData>(location.File, catalogue));
    // The result is dropped, as the call is made for its loading.
    for (const auto& [type, controller] : data->AnimatorControllers)
        controller.Get();
    return data;
}

} // namespace Brackenvow
