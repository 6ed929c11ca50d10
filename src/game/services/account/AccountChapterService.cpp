/*
 * Passes the two requests for campaign progress to the client SDK and the answers to the caller's
 * reply. If IfSignedIn yields no service, the method returns without sending anything or calling
 * the reply, so callers must not wait on it.
 */
#include "game/services/account/AccountChapterService.h"

#include "client-sdk/GameClientManager.h"
#include "game/services/backend/BackendCalls.h"

namespace Brackenvow::SDKWrappers
{

void AccountChapterService::GetAll(Reply<const std::vector<AccountChapterDto>&> reply)
{
    if (const auto chapters = IfSignedIn(&Sdk::GameClientManager::AccountChapterService))
        BackendCalls(Logger).Send("AccountChapterService: GetAll:", chapters->GetAll(), std::move(reply));
}

void AccountChapterService::Save(const AccountChapterUpdateLevelDto& dto, Reply<const AccountChapterDto&> reply)
{
    if (const auto chapters = IfSignedIn(&Sdk::GameClientManager::AccountChapterService))
        BackendCalls(Logger).Send("AccountChapterService: Save:", chapters->Save(dto), std::move(reply));
}

} // namespace Brackenvow::SDKWrappers
