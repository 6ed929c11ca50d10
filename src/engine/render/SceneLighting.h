#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace Brackenvow
{
/// Gives the world its light, sky and fog. Of several, the one enabled last holds; with none, the defaults do.
class SceneLighting final : public Component
{
public:
    explicit SceneLighting(const Lighting& settings) : Settings(settings) {}

    Lighting Settings;

private:
    void OnEnable() override;
};
} // namespace Brackenvow
