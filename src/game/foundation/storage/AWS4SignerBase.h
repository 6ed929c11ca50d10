/*
 * Holds what a signer must know of one request, and offers derived classes the steps of signing
 * it. The caller fills the public fields first, since they flow into the canonical request, the
 * scope and the key.
 */
#pragma once

#include "base/Encoding.h"
#include "net/HttpMessage.h"
#include "net/Url.h"

namespace Brackenvow
{

/// The canonical forms and keys of AWS Signature Version 4, for one request.
class AWS4SignerBase
{
public:
    static constexpr std::string_view EMPTY_BODY_SHA256 =
        "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    static constexpr std::string_view SCHEME = "AWS4";
    static constexpr std::string_view ALGORITHM = "HMAC-SHA256";
    // Closes both the credential scope and the key derivation, which have to agree.
    static constexpr std::string_view TERMINATOR = "aws4_request";
    static constexpr const char* X_Amz_Date = "X-Amz-Date";
    static constexpr const char* X_Amz_Content_SHA256 = "X-Amz-Content-SHA256";

    virtual ~AWS4SignerBase() = default;

    Net::Url EndpointUri;
    std::string HttpMethod;
    std::string Service;
    std::string Region;

protected:
    static std::string CanonicalizeHeaderNames(const Net::HttpHeaders& headers);
    virtual std::string CanonicalizeHeaders(const Net::HttpHeaders& headers) const;
    static std::string CanonicalizeQuery(std::string_view queryParameters);
    std::string CanonicalResourcePath() const;
    std::string CanonicalizeRequest(std::string_view queryParameters, const Net::HttpHeaders& headers,
                                    std::string_view bodyHash) const;

    // `date` is the eight-digit day that also opens the credential scope, not the full time stamp.
    Bytes DeriveSigningKey(std::string_view awsSecretAccessKey, std::string_view date) const;
    static Bytes ComputeKeyedHash(ByteView key, std::string_view data);
    static Bytes ComputeHash(std::string_view data);
};

} // namespace Brackenvow
