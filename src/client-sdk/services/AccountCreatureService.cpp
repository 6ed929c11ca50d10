/*
 * Turns each operation on a creature into one HTTP request under a common path. The creature's id
 * becomes a path segment, options go into the query, and just UseHeal sends a model as its body.
 * Nothing is kept between calls: a reshuffle is two independent requests, and the caller carries
 * the chosen ability from the first to the second.
 */
#include "client-sdk/services/AccountCreatureService.h"

#include "base/Encoding.h"
#include "client-sdk/http/HttpHelper.h"

#include <fmt/format.h>

namespace Brackenvow::Sdk
{

using enum HttpRequestType;

RequestPtr<std::vector<AccountCreatureDto>> AccountCreatureService::GetAll() const
{
    // The tutorial mode is read while the request is built, so a later change of mode does not
    // affect a request already made.
    return HttpHelper(_context).Send<std::vector<AccountCreatureDto>>(
        GET, fmt::format("{}?isTutorialMode={}", SelfUrlHost, FormatBool(_context->Vars.TutorialMode())));
}

RequestPtr<AccountCreatureDto> AccountCreatureService::GetById(std::string_view creatureId) const
{
    // Encoding keeps the id a single path segment: an id such as "a/b" goes out as "a%2Fb" and
    // cannot add a level to the path.
    return HttpHelper(_context).Send<AccountCreatureDto>(GET, fmt::format("{}/{}?isTutorialMode={}", SelfUrlHost,
                                                                          PercentEncode(creatureId),
                                                                          FormatBool(_context->Vars.TutorialMode())));
}

RequestPtr<std::vector<AbilityDto>> AccountCreatureService::RequestReshuffle(std::string_view creatureId,
                                                                             CreatureReshuffleType reshuffleType,
                                                                             CurrencyType currencyType) const
{
    // The enum values travel as names, not numbers, so renaming an enumerator changes what the
    // backend receives.
    return HttpHelper(_context).Send<std::vector<AbilityDto>>(
        GET, fmt::format("{}/{}/request-reshuffle?reshuffleType={}&currencyType={}", SelfUrlHost,
                         PercentEncode(creatureId), EnumName(reshuffleType), EnumName(currencyType)));
}

RequestPtr<StoreBuyResultDto> AccountCreatureService::ApplyReshuffle(std::string_view creatureId,
                                                                     std::string_view oldAbilityId,
                                                                     std::string_view newAbilityId,
                                                                     CreatureReshuffleType reshuffleType,
                                                                     CurrencyType currencyType) const
{
    // Both ability ids are encoded as well, since a raw "&" or "=" in one would be read as part of
    // the query's structure.
    return HttpHelper(_context).Send<StoreBuyResultDto>(
        POST, fmt::format("{}/{}/apply-reshuffle?oldAbilityId={}&newAbilityId={}&reshuffleType={}&currencyType={}",
                          SelfUrlHost, PercentEncode(creatureId), PercentEncode(oldAbilityId),
                          PercentEncode(newAbilityId), EnumName(reshuffleType), EnumName(currencyType)));
}

RequestPtr<AccountCreatureDto> AccountCreatureService::UseHeal(std::string_view creatureId,
                                                               const AccountCreatureUseHealDto& model) const
{
    return HttpHelper(_context).Send<AccountCreatureDto>(
        POST, fmt::format("{}/{}/use-heal", SelfUrlHost, PercentEncode(creatureId)), model);
}

RequestPtr<CreatureDto> AccountCreatureService::UseLevelUp(std::string_view creatureId) const
{
    // The creature's id in the path says everything, so the body is just an empty JSON object.
    return HttpHelper(_context).Send<CreatureDto>(
        POST, fmt::format("{}/{}/level-up", SelfUrlHost, PercentEncode(creatureId)), JsonValue::Object());
}

} // namespace Brackenvow::Sdk
