/*
 * Keeps this component in the render system's list of lights while it is enabled.
 */
#include "engine/render/SceneLighting.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace Brackenvow
{
void SceneLighting::OnEnable()
{
    WhileEnabled += GetWorld().GetSystem<RenderSystem>().Lights.Join(*this);
}
} // namespace Brackenvow
