/*
 * Polls rather than waits: a routine redraws the button from the timer service each second, while
 * the mission's scene arrives by a separate request. That request goes out on enabling, on
 * authorization and again after a failure. Its answer fills `_environmentSceneName`, which
 * `Refresh` needs before it enables the button and which `Play` copies into the next match.
 */
#include "game/menus/chapters/DailyMissionCardUI.h"

#include "base/Waits.h"

#include <fmt/format.h>

namespace Brackenvow
{

namespace
{

std::string FormatCountdown(TimeSpan delay)
{
    // Whole seconds, rounded down: 3725.9 seconds become 3725 and read 01:02:05.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(delay).count();
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

} // namespace

void DailyMissionCardUI::OnCreate()
{
    UntilDestroyed += _userService->OnChangeAuthorized.Subscribe([this](bool isAuthorized) {
        if (isAuthorized)
            RequestMission();
    });
}

void DailyMissionCardUI::OnEnable()
{
    // `OnDisable` stops this routine, so enabling the card again does not leave two loops running.
    StartRoutine(RefreshEverySecond());
    RequestMission();
}

void DailyMissionCardUI::RequestMission()
{
    const auto onMission = [this](const DailyMissionDto& mission) {
        if (mission.Environment)
            SetEnviroment(mission.Environment->SceneName);
    };
    // Cleared before the call, so that a failure reported during the call itself is not wiped out.
    _hasRequestFailed = false;
    _dayliMissionService->GetMyDailyMissionSettings({Lifetime(), onMission, [this] { _hasRequestFailed = true; }});
}

Routine DailyMissionCardUI::RefreshEverySecond()
{
    while (true)
    {
        Refresh();
        co_await Delay(1);
        if (_hasRequestFailed)
            RequestMission();
    }
}

void DailyMissionCardUI::Refresh()
{
    const std::optional<TimeSpan> delay = _timerService->GetDailyMissionDelay();
    _parts.ButtonLabel->SetText(delay ? FormatCountdown(*delay) : _localizationService->GetText("ID_PLAY_BUTTON"));
    // Without its scene the mission would be used up with no place to fight it in.
    _parts.Button->Interactable = !delay && _timerService->IsDailyMissionAvailable() && !_environmentSceneName.empty();
}

void DailyMissionCardUI::SetEnviroment(const std::string& sceneName)
{
    using Binding = EnvironmentAndSceneBinding::Binding;
    if (const Binding* binding = FindEntry(_environmentAndSceneBinding->Bindings, &Binding::SceneName, sceneName))
        _parts.EnvironmentImage->Sprite = _iconsData->GetIcon(binding->SceneIconId);
    // Stored even when no binding was found, so a missing picture does not keep the button
    // disabled.
    _environmentSceneName = sceneName;
    Refresh();
}

void DailyMissionCardUI::Play()
{
    _currentGameData->GameMode = GameMode::PveDailyMission;
    _currentGameData->SceneEnvironment = _environmentSceneName;
}

} // namespace Brackenvow
