/*
 * Turns a stored level number into the renderer's quality asset. The device's level applies at
 * construction and the user's after a sign-in, and neither is written back, since only
 * SetGraphicSettings stores. All of these paths go through Apply, which replaces a number that has
 * no matching entry.
 */
#include "game/services/settings/GraphicService.h"

#include "engine/render/RenderSystem.h"
#include "game/foundation/data/GraphicsData.h"
#include "game/foundation/localization/LocalizationService.h"

namespace Brackenvow
{

namespace
{
constexpr int DefaultLevel = 1;
}

GraphicService::GraphicService(ICustomLogger& logger, SDKWrappers::UserService& userService,
                               const GraphicsData& graphicsData, Preferences& preferences, RenderSystem& renderer)
    : _graphicData(graphicsData), _renderer(renderer), _stored("graphic", preferences, userService)
{
    logger.OnLogInfo("GraphicService: Set - ", "");
    Apply(_stored.OfDevice());
    _signIns = userService.OnChangeAuthorized.Subscribe([this](bool isAuthorized) {
        if (isAuthorized)
            Apply(_stored.OfUser());
    });
}

std::vector<std::string> GraphicService::GetOptions(const LocalizationService& service) const
{
    std::vector<std::string> options;
    for (const GraphicsDataEntry& entry : _graphicData.GraphicsDataEntries)
        options.push_back(service.GetText(entry.Name));
    return options;
}

void GraphicService::SetGraphicSettings(int settings)
{
    if (settings == _graphicSetting)
        return;
    Apply(settings);
    // Stores the level that Apply settled on, not the argument.
    _stored.Store(_graphicSetting);
}

void GraphicService::Apply(int settings)
{
    const auto& levels = _graphicData.GraphicsDataEntries;
    const auto exists = [&](int level) { return level >= 0 && level < std::ssize(levels); };
    // With three levels, 7 becomes 1. With a single level even 1 is missing, so the result is 0.
    // With none, the renderer keeps its quality.
    _graphicSetting = exists(settings) ? settings : exists(DefaultLevel) ? DefaultLevel : 0;
    if (exists(_graphicSetting))
        _renderer.Quality = levels[_graphicSetting].Asset;
}

} // namespace Brackenvow
