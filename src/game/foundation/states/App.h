#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/assets/ImageCache.h"
#include "game/foundation/states/StateFactory.h"

namespace Brackenvow
{

/// The application: it owns the outermost state machine, enters its first state, and passes on frames and focus.
/// It lives on a persistent object. The `IStateFactory` of its scope builds the first state.
class App final : public Component
{
public:
    void Construct(ICustomLogger& customLogger, IStateFactory& bootstrapStateFactory, ImageCache& imageCache);

    const StateController& States() const { return _stateController; }

private:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    Routine EnterFirstState();

    ICustomLogger* _customLogger = nullptr;
    IStateFactory* _bootstrapStateFactory = nullptr;
    ImageCache* _imageCache = nullptr;
    StateController _stateController;
};

} // namespace Brackenvow
