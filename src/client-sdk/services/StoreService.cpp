/*
 * Turns the two store calls into POST requests under `SelfUrlHost`, each passing its argument
 * along and typed for its answer.
 */
#include "client-sdk/services/StoreService.h"

#include "client-sdk/http/HttpHelper.h"

#include <fmt/format.h>

namespace Brackenvow::Sdk
{

using enum HttpRequestType;

RequestPtr<std::vector<StoreProductDto>> StoreService::GetByFilter(const StoreProductFilterDto& filter) const
{
    return HttpHelper(_context).Send<std::vector<StoreProductDto>>(POST, fmt::format("{}/products/filter", SelfUrlHost),
                                                                   filter);
}

RequestPtr<StoreBuyResultDto> StoreService::BuyProduct(const StoreBuyRequestDto& request) const
{
    // The result goes to the caller alone; nothing here updates the user afterwards.
    return HttpHelper(_context).Send<StoreBuyResultDto>(POST, fmt::format("{}/products/buy", SelfUrlHost), request);
}

} // namespace Brackenvow::Sdk
