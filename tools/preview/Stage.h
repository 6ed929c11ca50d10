#pragma once

#include "Sheet.h"
#include "base/Scheduler.h"
#include "base/SteppedClock.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace Brackenvow::Preview
{
/// A world with nothing but the stage systems, in which one picture at a time is set up and played.
class Stage
{
public:
    explicit Stage(AssetCatalogue assets);

    RenderSystem& Renderer() { return _world.GetSystem<RenderSystem>(); }

    /// Replaces what is on the stage. Its time is then 0.
    void Set(const Picture& picture);
    void PlayUntil(float time);

private:
    void AddProp(const Prop& prop, float lastTime);
    void AddPart(GameObject& body, const std::string& key);
    void AddCamera(const Picture& picture);
    GameObject& Find(const std::string& name);

    AssetCatalogue _assets;
    SteppedClock _clock;
    Scheduler _scheduler{_clock};
    World _world{_scheduler};
    Handle<GameObject> _root;
    float _time = 0;
};
} // namespace Brackenvow::Preview
