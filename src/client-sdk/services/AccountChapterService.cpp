/*
 * Builds the requests that read all chapter records and save one; both use the same path, and the
 * HTTP method alone tells them apart.
 */
#include "client-sdk/services/AccountChapterService.h"

#include "client-sdk/http/HttpHelper.h"

#include <fmt/format.h>

namespace Brackenvow::Sdk
{

using enum HttpRequestType;

RequestPtr<std::vector<AccountChapterDto>> AccountChapterService::GetAll() const
{
    return HttpHelper(_context).Send<std::vector<AccountChapterDto>>(GET, std::string(SelfUrlHost));
}

RequestPtr<AccountChapterDto> AccountChapterService::Save(const AccountChapterUpdateLevelDto& model) const
{
    return HttpHelper(_context).Send<AccountChapterDto>(POST, std::string(SelfUrlHost), model);
}

} // namespace Brackenvow::Sdk
