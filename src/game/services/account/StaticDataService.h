#pragma once

#include "base/Reply.h"
#include "base/ScopeHooks.h"
#include "game/services/backend/ClientService.h"
#include "shared-data/progression/AccountRankHelper.h"
#include "shared-data/records/CreatureRecords.h"
#include "shared-data/records/EconomyRecords.h"

namespace Brackenvow::SDKWrappers
{

/// The backend's tables, which need no sign-in. Each sign-in loads the creature levels and the ranks.
class StaticDataService final : public ClientService, public IInitializable, public IDisposable
{
public:
    using ClientService::ClientService;

    void Initialize() override;
    void Dispose() override { _signIns.Reset(); }

    /// None until they have been fetched.
    const std::optional<std::vector<CreatureLevelDto>>& CreatureLevels() const { return _creatureLevels; }

    /// Whether a sign-in's tables are still on their way.
    bool IsLoading() const { return _tablesAwaited > 0; }

    void GetCreatureLevels(Reply<const std::vector<CreatureLevelDto>&> reply);
    void GetAccountRanks(Reply<const std::vector<AccountRankInfo>&> reply);
    void GetGameFee(GameRoomType type, Reply<const GameFeeDto&> reply);
    void GetReshufflePrices(Reply<const std::vector<CreatureReshufflePriceDto>&> reply);

private:
    void OnChangeAuthorized(bool isAuthorized);

    std::optional<std::vector<CreatureLevelDto>> _creatureLevels;
    int _tablesAwaited = 0;
    Subscription _signIns;
};

} // namespace Brackenvow::SDKWrappers
