#pragma once

#include "base/Scheduler.h"
#include "base/SteppedClock.h"
#include "common/LogCapture.h"
#include "common/Paths.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/platform/StageSystems.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

namespace Brackenvow::Testing
{
MATCHER_P(IsNear, expected, "")
{
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(Vector3(arg), Vector3(expected)) < 0.002f;
}

/// A world with the stage systems, and a content folder for the test to fill.
class StageTest : public testing::Test
{
protected:
    StageTest() { AddStageSystems(TheWorld); }

    GameObject& Create(Vector3 position = {});
    /// Plays frames of a sixty-fourth of a second, which add up without rounding.
    void Play(float seconds);

    void Write(const std::string& file, std::string_view bytes) const;
    AssetCatalogue Content() const { return AssetCatalogue(Folder.Path()); }

    LogCapture Logged;
    TemporaryDirectory Folder;
    SteppedClock TheClock;
    Scheduler TheScheduler{TheClock};
    World TheWorld{TheScheduler};
};

/// A binary glTF file of a red post, 0.5 wide and 2 high, whose top follows the bone "Rig/Top". Its clip "Lean" takes
/// that bone one unit along glTF's +X in a second; "Stand" keeps it still. `from` is replaced by `to` in its JSON.
std::string PostModel(std::string_view from = "", std::string_view to = "");
} // namespace Brackenvow::Testing
