#pragma once

#include "engine/animation/Tween.h"

namespace Brackenvow
{

/// Tweens, pauses and calls on one time line. Fill it in the frame in which it is made, and fill a sequence before
/// adding it to another. A member that is killed keeps its place in time, so what follows it still happens.
class Sequence : public Tween
{
public:
    explicit Sequence(World& world);
    /// One that is killed when `owner` is destroyed.
    explicit Sequence(GameObject& owner);

    /// After everything so far.
    Sequence& Append(const Tween& tween);
    /// Together with what was last appended.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
};

} // namespace Brackenvow
