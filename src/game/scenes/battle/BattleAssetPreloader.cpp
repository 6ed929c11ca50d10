/*
 * Starts one worker task that loads whole asset folders and keeps the handles as its result.
 */
#include "game/scenes/battle/BattleAssetPreloader.h"

#include "base/Log.h"

namespace Brackenvow
{

void BattleAssetPreloader::Start()
{
    if (_assets)
        return;
    _assets = RunOnWorker([catalogue = _catalogue](const CancellationToken& quitting) {
        std::vector<AssetHandle> assets;
        // Cancellation is checked before each file, so quitting waits for one load at most.
        for (const char* folder : {"cards", "effectors", "effects", "sounds"})
            for (const AssetLocation& file : catalogue.Locate(folder))
                if (!quitting.IsCancellationRequested())
                    Log::Guard([&] { assets.push_back(catalogue.LoadAny(file.Key)); });
        return assets;
    });
}

} // namespace Brackenvow
