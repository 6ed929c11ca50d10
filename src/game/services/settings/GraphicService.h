#pragma once

#include "game/services/settings/PlayerSetting.h"

namespace Brackenvow
{

class LocalizationService;
class RenderSystem;
struct GraphicsData;

/// Keeps and applies the player's quality level. The project scope owns it.
class GraphicService
{
public:
    GraphicService(ICustomLogger& logger, SDKWrappers::UserService& userService, const GraphicsData& graphicsData,
                   Preferences& preferences, RenderSystem& renderer);

    /// An index into the options.
    int GraphicSetting() const { return _graphicSetting; }
    std::vector<std::string> GetOptions(const LocalizationService& service) const;
    void SetGraphicSettings(int settings);

private:
    /// A level that does not exist gives the default one.
    void Apply(int settings);

    const GraphicsData& _graphicData;
    RenderSystem& _renderer;
    PlayerSetting<int> _stored;
    int _graphicSetting = 0;
    Subscription _signIns;
};

} // namespace Brackenvow
