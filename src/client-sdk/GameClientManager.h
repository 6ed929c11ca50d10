#pragma once

#include "client-sdk/node/INodeManager.h"
#include "client-sdk/services/AccountChapterService.h"
#include "client-sdk/services/AccountCreatureService.h"
#include "client-sdk/services/AccountEquipmentService.h"
#include "client-sdk/services/AccountService.h"
#include "client-sdk/services/CheckConnectionService.h"
#include "client-sdk/services/DailyMissionService.h"
#include "client-sdk/services/StaticDataService.h"
#include "client-sdk/services/StoreService.h"
#include "client-sdk/services/UserService.h"

namespace Brackenvow::Sdk
{

/// One client of the backend: its settings, its session and its services. The game reaches its one manager through
/// `GameClient`; a test that needs two players makes two. Any thread may call it.
///
/// Destroying it cancels every request and connection and joins its threads, so no subscriber of the SDK may do that.
class GameClientManager
{
public:
    explicit GameClientManager(std::shared_ptr<ILoggerProvider> loggerProvider = nullptr);
    ~GameClientManager();

    GVars& Vars() const { return _context->Vars; }

    std::shared_ptr<IStaticDataService> StaticDataService() const { return _staticDataService; }
    std::shared_ptr<IUserService> UserService() const { return _userService; }
    std::shared_ptr<ICheckConnectionService> CheckConnectionService() const { return _checkConnectionService; }

    /// Null while nobody is signed in, and new after each sign-out and sign-in, so ask again for every use.
    std::shared_ptr<IAccountService> AccountService() const;
    std::shared_ptr<IAccountEquipmentService> AccountEquipmentService() const;
    std::shared_ptr<IAccountChapterService> AccountChapterService() const;
    std::shared_ptr<IAccountCreatureService> AccountCreatureService() const;
    std::shared_ptr<INodeManager> NodeManager() const;
    std::shared_ptr<IStoreService> StoreService() const;

    /// Null until the first sign-in, and kept after a sign-out.
    std::shared_ptr<IDailyMissionService> DailyMissionService() const;

    /// Whether any request holds the busy counter, on the thread of the request that changed it.
    const Event<bool>& OnShowLoader() const { return *_onShowLoader; }

private:
    class AccountScope;

    const SdkContextPtr _context;
    const std::shared_ptr<IStaticDataService> _staticDataService;
    const std::shared_ptr<IUserService> _userService;
    const std::shared_ptr<ICheckConnectionService> _checkConnectionService;
    /// These two are shared with the handlers, which a worker may be running as the manager ends.
    const std::shared_ptr<AccountScope> _accountScope;
    const std::shared_ptr<Event<bool>> _onShowLoader = std::make_shared<Event<bool>>();
    Subscriptions _subscriptions;
};

} // namespace Brackenvow::Sdk
