/*
 * Stamps the headers, hashes the canonical request, signs that hash together with time and scope,
 * and packs the result into one header value.
 */
#include "game/foundation/storage/AWS4SignerForAuthorizationHeader.h"

#include <fmt/core.h>

namespace Brackenvow
{

std::string AWS4SignerForAuthorizationHeader::ComputeSignature(Net::HttpHeaders& headers,
                                                               std::string_view queryParameters,
                                                               std::string_view bodyHash, std::string_view awsAccessKey,
                                                               std::string_view awsSecretKey, DateTime now) const
{
    // Padded to fixed widths: month 3 gives "03" and hour 7 gives "07". The "Z" marks UTC, so
    // `now` must be in UTC.
    const std::string dateStamp = fmt::format("{:04}{:02}{:02}", now.Year(), now.Month(), now.Day());
    const std::string amzDate = fmt::format("{}T{:02}{:02}{:02}Z", dateStamp, now.Hour(), now.Minute(), now.Second());
    // Set before anything is canonicalized, so that both are covered by the signature and listed
    // in `SignedHeaders`.
    headers.Set(X_Amz_Date, amzDate);
    headers.Set("Host", EndpointUri.Authority());

    const std::string scope = fmt::format("{0}/{1}/{2}/{3}", dateStamp, Region, Service, TERMINATOR);
    // The hash comes last, with no newline after it.
    const std::string stringToSign = fmt::format("{0}-{1}\n{2}\n{3}\n", SCHEME, ALGORITHM, amzDate, scope) +
                                     ToHex(ComputeHash(CanonicalizeRequest(queryParameters, headers, bodyHash)));
    const std::string signature = ToHex(ComputeKeyedHash(DeriveSigningKey(awsSecretKey, dateStamp), stringToSign));

    return fmt::format("{0}-{1} ", SCHEME, ALGORITHM) + fmt::format("Credential={0}/{1}, ", awsAccessKey, scope) +
           fmt::format("SignedHeaders={0}, ", CanonicalizeHeaderNames(headers)) +
           fmt::format("Signature={0}", signature);
}

} // namespace Brackenvow
