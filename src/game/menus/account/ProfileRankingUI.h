#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/data/IconTable.h"
#include "game/menus/controls/ButtonBlockUnderConditions.h"
#include "game/services/account/StaticDataService.h"
#include "game/services/session/UserService.h"

namespace Brackenvow
{

/// The account's rank with its points, and the fee of a ranked match, which it hands to that match's gate.
class ProfileRankingUI final : public Component
{
public:
    struct Parts
    {
        Handle<UI::Image> RankImage;
        Handle<UI::Text> RankPoints;
        Handle<UI::Text> EntryFee;
        Handle<UI::Graphic> RankProgress;
        Handle<ButtonBlockUnderConditions> BlockButton;
    };

    explicit ProfileRankingUI(Parts parts) : _parts(std::move(parts)) {}

private:
    void OnEnable() override;
    void RankOnOnValueChanged();
    void OnFee(const GameFeeDto& fee);

    Parts _parts;
    Injected<SDKWrappers::StaticDataService> _staticDataService;
    Injected<SDKWrappers::UserService> _userService;
    Injected<IconsData> _iconsData;
};

} // namespace Brackenvow
