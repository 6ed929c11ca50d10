/*
 * Draws the account's rank while enabled and fetches the entry fee of a ranked match. Rank and fee
 * arrive separately: the points redraw through `RankOnOnValueChanged`, the fee through `OnFee`.
 */
#include "game/menus/account/ProfileRankingUI.h"

#include "game/menus/account/Balances.h"
#include "shared-data/progression/AccountRankHelper.h"
#include <fmt/format.h>

namespace Brackenvow
{

void ProfileRankingUI::OnEnable()
{
    // Subscribed before the sign-in check, so points that arrive later are still drawn.
    WatchValues(WhileEnabled, [this] { RankOnOnValueChanged(); }, _userService->RankPoints());
    if (!_userService->IsAuthorized())
        return;
    _staticDataService->GetGameFee(GameRoomType::PvpRank,
                                   {Lifetime(), std::bind_front(&ProfileRankingUI::OnFee, this)});
    RankOnOnValueChanged();
}

void ProfileRankingUI::RankOnOnValueChanged()
{
    const int points = _userService->RankPoints().Value();
    const auto [current, next] = AccountRankHelper::GetToNext(points);
    // The icon's id is "icon_" followed by the rank's name; without a rank the image gets no
    // sprite.
    _parts.RankImage->Sprite = current ? _iconsData->GetIcon("icon_" + std::string(current->RankName)) : nullptr;
    // Both text and bar count from zero, not from the current rank: 150 points with the next rank
    // at 200 give "150\200" and 0.75. At the last rank the points stand alone and the bar is full.
    _parts.RankPoints->SetText(next ? fmt::format("{0}\\{1}", points, next->RankPoints) : std::to_string(points));
    if (next)
        _parts.RankProgress->FillAmount =
            static_cast<float>(points) / static_cast<float>(std::max(next->RankPoints, 1));
    else
        _parts.RankProgress->FillAmount = current ? 1 : 0;
}

void ProfileRankingUI::OnFee(const GameFeeDto& fee)
{
    // A missing fee is displayed as zero, but the button below receives the optional as it came.
    _parts.EntryFee->SetText(fee.CoinAmount.value_or(0).ToString());
    // Without the table of ranks there is nothing to play for.
    if (const auto [current, next] = AccountRankHelper::GetToNext(_userService->RankPoints().Value()); current)
        _parts.BlockButton->Initialize(fee.CoinAmount, fee.CrystalAmount);
}

} // namespace Brackenvow
