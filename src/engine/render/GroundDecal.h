#pragma once

#include "engine/render/Effect.h"
#include "engine/scene/GameObject.h"

namespace Brackenvow
{
class SpriteBatch;

/// A mark on the roughly level ground at its object's feet: by default, a soft shadow.
class GroundDecal final : public Component
{
public:
    /// The width and length of what stands on it, and a depth that level ground does not need. The soft edge reaches
    /// further.
    Vector3 Size{1};
    ParticleSprite Sprite = ParticleSprite::Shadow;
    Color Tint = Color::Hex(0x140f28, 0.5f);

    void Draw(SpriteBatch& batch) const;

private:
    void OnEnable() override;
};
} // namespace Brackenvow
