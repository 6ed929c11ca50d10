#pragma once

#include "Journey.h"
#include "support/ScreenTexts.h"

namespace Brackenvow::Testing
{

struct Device
{
    std::string Name;
    int Width;
    int Height;
    std::string Language;
};

/// A journey that is made on screens of three shapes, in both languages.
class JourneyOnDevices : public Journey, public testing::WithParamInterface<Device>
{
public:
    static auto All()
    {
        return testing::Values(Device{"Phone", 1280, 720, "en"}, Device{"Tablet", 1024, 768, "es"},
                               Device{"Wide", 1680, 720, "es"});
    }

    /// Each of those shapes in both languages, for the screens that must read well in every combination.
    static auto AllInBothLanguages()
    {
        return testing::Values(Device{"Phone", 1280, 720, "en"}, Device{"PhoneEs", 1280, 720, "es"},
                               Device{"Tablet", 1024, 768, "es"}, Device{"TabletEn", 1024, 768, "en"},
                               Device{"Wide", 1680, 720, "es"}, Device{"WideEn", 1680, 720, "en"});
    }

    static std::string NameOf(const testing::TestParamInfo<Device>& device) { return device.param.Name; }

protected:
    static TestGameOptions OnThisDevice(TestGameOptions options = {})
    {
        options.Language = GetParam().Language;
        options.Engine.Width = GetParam().Width;
        options.Engine.Height = GetParam().Height;
        return options;
    }

    /// Checks the texts, and keeps a picture for a person to look at.
    void Inspect(const std::string& screen)
    {
        using namespace testing;
        // Unlike plain frames, these leave the workers time to bring models and answers.
        int frames = 60;
        App->Await("the screen to settle", [&] { return --frames <= 0 && !App->Hand().Find("Loading"); });
        App->Engine().Screenshot(screen + "-" + GetParam().Name);
        EXPECT_THAT(ClippedTexts(App->GetWorld()), IsEmpty()) << screen;
        EXPECT_THAT(ShownTexts(App->GetWorld()), Each(Not(HasSubstr("ID_")))) << screen;
    }
};

} // namespace Brackenvow::Testing
