/*
 * Signs a request with the bucket's keys, and then copies the signed headers and the authorization
 * onto it. URL and method must not change afterwards, since the signature covers them.
 */
#include "game/foundation/storage/AmazonS3Helper.h"

#include "game/foundation/storage/AWS4SignerForAuthorizationHeader.h"

#include <fmt/core.h>

namespace Brackenvow
{

void AmazonS3Helper::SetAuthorization(Net::HttpRequest& request) const
{
    using Signer = AWS4SignerForAuthorizationHeader;

    Signer signer;
    signer.EndpointUri = Net::Url::Parse(request.Url);
    signer.HttpMethod = request.Method;
    // Service and region enter the scope and the signing key, so they must match the storage that
    // the URL addresses.
    signer.Service = "s3";
    signer.Region = "ams3";

    Net::HttpHeaders headers{{Signer::X_Amz_Content_SHA256, std::string(Signer::EMPTY_BODY_SHA256)},
                             {"content-type", "text/plain"}};
    const std::string authorization = signer.ComputeSignature(
        headers, signer.EndpointUri.Query, Signer::EMPTY_BODY_SHA256, _serverData.S3PartsBucketAccessKey,
        _serverData.S3PartsBucketSecretKey, _clock.UtcNow());

    // The HTTP client names the host itself.
    headers.Remove("Host");
    // Copied only after signing, because `ComputeSignature` adds the time stamp that has to travel
    // with the request.
    for (const auto& [name, value] : headers)
        SetHeader(request, name, value);
    SetHeader(request, "Authorization", authorization);
}

// A header refused as invalid is logged and left out, and the remaining ones are still set.
void AmazonS3Helper::SetHeader(Net::HttpRequest& request, const std::string& name, const std::string& value) const
{
    try
    {
        request.Headers.Set(name, value);
    }
    catch (const std::invalid_argument& refusal)
    {
        _logger.OnLogError("CreatureGenerator", fmt::format("Failed to set header: {0}, {1}", name, refusal.what()));
    }
}

} // namespace Brackenvow
