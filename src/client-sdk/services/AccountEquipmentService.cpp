/*
 * Builds the one request for the equipment list; the tutorial mode goes into the query as it
 * stands when the request is made.
 */
#include "client-sdk/services/AccountEquipmentService.h"

#include "client-sdk/http/HttpHelper.h"

#include <fmt/format.h>

namespace Brackenvow::Sdk
{

using enum HttpRequestType;

RequestPtr<std::vector<AccountEquipmentItemDto>> AccountEquipmentService::GetAll() const
{
    return HttpHelper(_context).Send<std::vector<AccountEquipmentItemDto>>(
        GET, fmt::format("{}?isTutorialMode={}", SelfUrlHost, FormatBool(_context->Vars.TutorialMode())));
}

} // namespace Brackenvow::Sdk
