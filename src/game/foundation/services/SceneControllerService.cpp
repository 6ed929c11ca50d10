/*
 * Starts a load that may not activate by itself, shows its progress on the bars, and lets the
 * scene in once loading reaches the held point. A failed load or a failing callback quits the
 * game.
 */
#include "game/foundation/services/SceneControllerService.h"

#include "base/Waits.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/ProgressBar.h"
#include "engine/ui/views/Tag.h"
#include "game/foundation/ui/UiIds.h"

namespace Brackenvow
{

void SceneControllerService::LoadScene(std::string sceneName, std::function<void()> onComplete, LoadSceneMode mode)
{
    StartRoutine(Load(std::move(sceneName), std::move(onComplete), mode));
}

Routine SceneControllerService::Load(std::string sceneName, std::function<void()> onComplete, LoadSceneMode mode)
{
    const std::shared_ptr<SceneLoad> load = GetWorld().LoadSceneAsync(sceneName, mode);
    // Has to come before the first wait, or the scene could appear while the bars still lag
    // behind.
    load->AllowActivation = false;

    const auto found = UI::FindAll<UI::ProgressBar>(GetWorld(), UiIds::LoaderProgress);
    // Handles, because a bar can be destroyed during the wait; each is therefore tested before its
    // use.
    const std::vector<Handle<UI::ProgressBar>> bars(found.begin(), found.end());
    co_await WaitUntil([&] {
        for (const Handle<UI::ProgressBar>& bar : bars)
            if (bar)
                bar->SetProgress(load->Progress);
        load->AllowActivation = load->Progress >= SceneLoad::HeldProgress;
        return load->IsDone;
    });

    if (load->Failure)
        co_return GetWorld().Quit(EXIT_FAILURE);

    co_await WaitFrames(3);
    if (onComplete && !Log::Guard(onComplete))
        GetWorld().Quit(EXIT_FAILURE);
}

} // namespace Brackenvow
