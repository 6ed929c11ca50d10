/*
 * Wires the SDK's services together and keeps the set that belongs to a signed-in account. Events
 * of the user service drive `AccountScope`, which builds the set when authorization turns on and
 * disposes of it, except for the daily mission service, when it turns off. The manager's getters
 * read their pointer from a copy of that set. They give null before the first sign-in and, daily
 * mission aside, after a sign-out.
 */
#include "client-sdk/GameClientManager.h"

#include "client-sdk/node/NodeManager.h"

namespace Brackenvow::Sdk
{

namespace
{

struct AccountServices
{
    std::shared_ptr<IAccountService> Account;
    std::shared_ptr<IDailyMissionService> DailyMission;
    std::shared_ptr<IAccountEquipmentService> AccountEquipment;
    std::shared_ptr<IAccountChapterService> AccountChapter;
    std::shared_ptr<IAccountCreatureService> AccountCreature;
    std::shared_ptr<INodeManager> Nodes;
    std::shared_ptr<IStoreService> Store;
};

} // namespace

/// The services that follow the sign-in state.
class GameClientManager::AccountScope
{
public:
    AccountScope(SdkContextPtr context, std::shared_ptr<IUserService> users)
        : _context(std::move(context)), _users(std::move(users))
    {}

    AccountServices Services() const
    {
        // Copying the pointers under the lock lets callers use a service without holding the
        // mutex, and keeps it alive for them if a sign-out comes meanwhile.
        const std::lock_guard lock(_mutex);
        return _services;
    }

    void OnChangeUser(const UserPtr& user) const
    {
        // Without nodes the user is not lost: `OnChangeAuthorized` reads the current one when it
        // creates them.
        if (const auto nodes = Services().Nodes)
            nodes->SetAccount(user);
    }

    void OnChangeAuthorized(bool isAuthorized)
    {
        std::unique_lock lock(_mutex);
        // A repeated state ends here. A second `true` would replace live services without
        // disposing of them, and a `false` before any sign-in would reach the disposal below,
        // which does not test for null.
        if (std::exchange(_prevAuthorizedState, isAuthorized) == isAuthorized)
            return;

        if (isAuthorized)
        {
            // Filled by position, so the order must match the fields of `AccountServices`.
            _services = {std::make_shared<Sdk::AccountService>(_context),
                         std::make_shared<Sdk::DailyMissionService>(_context),
                         std::make_shared<Sdk::AccountEquipmentService>(_context),
                         std::make_shared<Sdk::AccountChapterService>(_context),
                         std::make_shared<Sdk::AccountCreatureService>(_context),
                         std::make_shared<Sdk::NodeManager>(_context),
                         std::make_shared<Sdk::StoreService>(_context)};
            _services.Nodes->SetAccount(_users->User());
            return;
        }

        // The new set is built before the exchange, so the daily mission pointer is both in `old`
        // and in `_services`. It stays available after the sign-out and is left out of the
        // disposal.
        const AccountServices old = std::exchange(_services, {.DailyMission = _services.DailyMission});
        lock.unlock(); // Disposing raises events, whose subscribers may ask for a service.
        for (ISdkService* service : std::initializer_list<ISdkService*>{
                 old.Account.get(), old.AccountEquipment.get(), old.AccountChapter.get(), old.AccountCreature.get(),
                 old.Nodes.get(), old.Store.get()})
            service->Dispose();
    }

private:
    const SdkContextPtr _context;
    const std::shared_ptr<IUserService> _users;
    mutable std::mutex _mutex;
    AccountServices _services;
    bool _prevAuthorizedState = false;
};

GameClientManager::GameClientManager(std::shared_ptr<ILoggerProvider> loggerProvider)
    : _context(std::make_shared<SdkContext>(std::move(loggerProvider))),
      _staticDataService(std::make_shared<Sdk::StaticDataService>(_context)),
      _userService(std::make_shared<Sdk::UserService>(_context)),
      _checkConnectionService(std::make_shared<Sdk::CheckConnectionService>(_context)),
      _accountScope(std::make_shared<AccountScope>(_context, _userService))
{
    // The callbacks capture the pointers that they need and not `this`, so they do not reach into
    // the manager itself.
    _subscriptions +=
        _context->Loader.OnChange.Subscribe([show = _onShowLoader](unsigned count) { show->Raise(count != 0); });
    _subscriptions += _userService->OnChangeUser.Subscribe(
        [scope = _accountScope](const UserPtr& user) { scope->OnChangeUser(user); });
    _subscriptions += _userService->OnChangeAuthorized.Subscribe(
        [scope = _accountScope](bool isAuthorized) { scope->OnChangeAuthorized(isAuthorized); });
}

GameClientManager::~GameClientManager()
{
    // Cancelling comes first, so that work watching `Lifetime` can end before `Stop` waits for the
    // threads. Both happen before the members are destroyed.
    _context->Lifetime.Cancel();
    _context->Threads.Stop();
}

// Each call looks at the set anew, so two calls around a sign-out can differ. Keep the returned
// pointer and test it, rather than asking twice.
std::shared_ptr<IAccountService> GameClientManager::AccountService() const
{
    return _accountScope->Services().Account;
}

std::shared_ptr<IDailyMissionService> GameClientManager::DailyMissionService() const
{
    return _accountScope->Services().DailyMission;
}

std::shared_ptr<IAccountEquipmentService> GameClientManager::AccountEquipmentService() const
{
    return _accountScope->Services().AccountEquipment;
}

std::shared_ptr<IAccountChapterService> GameClientManager::AccountChapterService() const
{
    return _accountScope->Services().AccountChapter;
}

std::shared_ptr<IAccountCreatureService> GameClientManager::AccountCreatureService() const
{
    return _accountScope->Services().AccountCreature;
}

std::shared_ptr<INodeManager> GameClientManager::NodeManager() const
{
    return _accountScope->Services().Nodes;
}

std::shared_ptr<IStoreService> GameClientManager::StoreService() const
{
    return _accountScope->Services().Store;
}

} // namespace Brackenvow::Sdk
