/*
 * Builds two requests that change the account; both are PUTs without a body, with what they need
 * in the path or the query.
 */
#include "client-sdk/services/AccountService.h"

#include "client-sdk/http/HttpHelper.h"

#include <fmt/format.h>

namespace Brackenvow::Sdk
{

using enum HttpRequestType;

RequestPtr<AccountDto> AccountService::SetTutorialStatus(bool isShowed) const
{
    return HttpHelper(_context).Send<AccountDto>(
        PUT, fmt::format("{}/set-tutorial-status?isShowed={}", SelfUrlHost, FormatBool(isShowed)));
}

RequestPtr<AccountDto> AccountService::ClaimDailyReward() const
{
    return HttpHelper(_context).Send<AccountDto>(PUT, fmt::format("{}/daily-reward/claim", SelfUrlHost));
}

} // namespace Brackenvow::Sdk
