/*
 * Forwards to the user service from here, because the header only forward-declares UserService.
 */
#include "game/services/backend/ClientService.h"

#include "game/services/session/UserService.h"

namespace Brackenvow::SDKWrappers
{

Sdk::GameClientManager& ClientService::Client() const
{
    return Users.Client();
}

bool ClientService::IsAuthorized() const
{
    return Users.IsAuthorized();
}

} // namespace Brackenvow::SDKWrappers
