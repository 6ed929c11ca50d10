/*
 * Fetches the account's items through the SDK; while nobody is signed in, no request goes out and
 * the reply hears neither a result nor a failure.
 */
#include "game/services/account/AccountEquipmentService.h"

#include "client-sdk/GameClientManager.h"
#include "game/services/backend/BackendCalls.h"

namespace Brackenvow::SDKWrappers
{

void AccountEquipmentService::GetAll(Reply<const std::vector<AccountEquipmentItemDto>&> reply)
{
    if (const auto equipment = IfSignedIn(&Sdk::GameClientManager::AccountEquipmentService))
        BackendCalls(Logger).Send("AccountEquipmentService: GetEquipment:", equipment->GetAll(), std::move(reply));
}

} // namespace Brackenvow::SDKWrappers
