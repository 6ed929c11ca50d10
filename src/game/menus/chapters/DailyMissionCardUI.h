#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/data/EnvironmentAndSceneBinding.h"
#include "game/foundation/data/IconTable.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/services/account/DayliMissionService.h"
#include "game/services/session/DailyMissionTimerService.h"

namespace Brackenvow
{

/// Today's daily mission: where it is fought, and a button that plays it or counts down to the next.
class DailyMissionCardUI final : public Component
{
public:
    struct Parts
    {
        Handle<UI::Text> ButtonLabel;
        Handle<UI::Image> EnvironmentImage;
        Handle<UI::Button> Button;
    };

    explicit DailyMissionCardUI(Parts parts) : _parts(std::move(parts)) {}

    /// Makes it the next match.
    void Play();
    /// A scene without an icon keeps the picture that is there.
    void SetEnviroment(const std::string& sceneName);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void RequestMission();
    Routine RefreshEverySecond();
    void Refresh();

    Parts _parts;
    std::string _environmentSceneName;
    bool _hasRequestFailed = false;
    Injected<DailyMissionTimerService> _timerService;
    Injected<SDKWrappers::DayliMissionService> _dayliMissionService;
    Injected<EnvironmentAndSceneBinding> _environmentAndSceneBinding;
    Injected<CurrentGameData> _currentGameData;
    Injected<IconsData> _iconsData;
    Injected<SDKWrappers::UserService> _userService;
    Injected<LocalizationService> _localizationService;
};

} // namespace Brackenvow
