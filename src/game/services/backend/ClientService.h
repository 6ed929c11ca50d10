#pragma once

#include "game/foundation/logging/ICustomLogger.h"

#include <memory>

namespace Brackenvow::Sdk
{
class GameClientManager;
}

namespace Brackenvow::SDKWrappers
{

class UserService;

/// What the game's services over the SDK share. The project scope owns each of them. Main thread only.
///
/// An operation returns at once and answers its `Reply` in a later frame. A failure is logged and reported to the
/// reply's failure handler. While nobody is signed in, the operations of an account do nothing at all.
class ClientService
{
public:
    ClientService(ICustomLogger& logger, UserService& userService) : Logger(logger), Users(userService) {}
    ClientService(const ClientService&) = delete;
    ClientService& operator=(const ClientService&) = delete;

protected:
    /// One of the SDK's account-scoped services; null while nobody is signed in.
    template <class Service>
    std::shared_ptr<Service> IfSignedIn(std::shared_ptr<Service> (Sdk::GameClientManager::*service)() const) const
    {
        return IsAuthorized() ? (Client().*service)() : nullptr;
    }

    Sdk::GameClientManager& Client() const;

    ICustomLogger& Logger;
    UserService& Users;

private:
    bool IsAuthorized() const;
};

} // namespace Brackenvow::SDKWrappers
