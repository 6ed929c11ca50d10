/*
 * Builds the single GET for the daily mission, with no parameters in its path or query.
 */
#include "client-sdk/services/DailyMissionService.h"

#include "client-sdk/http/HttpHelper.h"

#include <fmt/format.h>

namespace Brackenvow::Sdk
{

using enum HttpRequestType;

RequestPtr<DailyMissionDto> DailyMissionService::GetMy() const
{
    return HttpHelper(_context).Send<DailyMissionDto>(GET, std::string(SelfUrlHost));
}

} // namespace Brackenvow::Sdk
