#include "engine/render/SceneView.h"

namespace Brackenvow
{
bool DrawItem::MayShow(const Matrix& viewProjection) const
{
    // One bit for each side of the view; a bit that survives is a side that all corners are beyond.
    int beyond = 0b111111;
    for (int corner = 0; corner < 8; ++corner)
    {
        const Vector4 clip = viewProjection * Vector4(WorldBounds.Corner(corner), 1);
        for (int axis = 0; axis < 3; ++axis)
            beyond &= ~((clip[axis] >= -clip.w) << axis | (clip[axis] <= clip.w) << (axis + 3));
    }
    return beyond == 0;
}
} // namespace Brackenvow
