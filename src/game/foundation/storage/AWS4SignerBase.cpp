/*
 * Builds the texts and keys that AWS Signature Version 4 prescribes. The canonical request joins
 * method, path, query, headers, header names and body hash; a derived signer hashes it and signs
 * with the derived key. The server repeats the computation, so one differing byte makes the
 * signatures disagree.
 */
#include "game/foundation/storage/AWS4SignerBase.h"

#include "base/TextFormat.h"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <map>
#include <ranges>

namespace Brackenvow
{

namespace
{

// The map does the sorting. Header lines and header names both come from here, so their order
// agrees.
std::map<std::string, std::string> SortedByLowerCaseName(const Net::HttpHeaders& headers)
{
    std::map<std::string, std::string> sorted;
    for (const auto& [name, value] : headers)
        sorted[ToLower(name)] = value;
    return sorted;
}

// Trims the ends and turns each inner run of whitespace into one space: "a", two spaces, a tab and
// "b" become "a b".
std::string CompressWhitespace(std::string_view text)
{
    std::string compressed;
    for (const char character : Trim(text))
    {
        if (!std::isspace(static_cast<unsigned char>(character)))
            compressed += character;
        else if (!compressed.ends_with(' '))
            compressed += ' ';
    }
    return compressed;
}

} // namespace

std::string AWS4SignerBase::CanonicalizeHeaderNames(const Net::HttpHeaders& headers)
{
    const auto sorted = SortedByLowerCaseName(headers);
    return fmt::to_string(fmt::join(std::views::keys(sorted), ";"));
}

std::string AWS4SignerBase::CanonicalizeHeaders(const Net::HttpHeaders& headers) const
{
    std::string lines;
    // The last header ends with a newline too, which gives the blank line before the names in
    // `CanonicalizeRequest`.
    for (const auto& [name, value] : SortedByLowerCaseName(headers))
        lines += name + ":" + CompressWhitespace(value) + "\n";
    return lines;
}

std::string AWS4SignerBase::CanonicalizeQuery(std::string_view queryParameters)
{
    if (queryParameters.empty())
        return {};

    std::map<std::string, std::string> entries;
    for (const std::string& parameter : Split(queryParameters, '&'))
    {
        const std::vector<std::string> pieces = Split(parameter, '=');
        // Sorted by name, and a parameter without a value still gets its "=": "b=2&a" becomes
        // "a=&b=2".
        entries.try_emplace(pieces[0], fmt::format("{0}={1}", pieces[0], pieces.size() > 1 ? pieces[1] : ""));
    }
    return fmt::to_string(fmt::join(std::views::values(entries), "&"));
}

std::string AWS4SignerBase::CanonicalResourcePath() const
{
    const std::string& path = EndpointUri.Path;
    // Decoded first, so that an escape is not escaped again: "%20" would otherwise end as "%2520".
    // A path that does not decode is encoded as it stands.
    return path.empty() ? "/" : PercentEncode(PercentDecode(path).value_or(path), "/:");
}

std::string AWS4SignerBase::CanonicalizeRequest(std::string_view queryParameters, const Net::HttpHeaders& headers,
                                                std::string_view bodyHash) const
{
    return fmt::format("{}\n{}\n{}\n{}\n{}\n{}", HttpMethod, CanonicalResourcePath(),
                       CanonicalizeQuery(queryParameters), CanonicalizeHeaders(headers),
                       CanonicalizeHeaderNames(headers), bodyHash);
}

Bytes AWS4SignerBase::DeriveSigningKey(std::string_view awsSecretAccessKey, std::string_view date) const
{
    // Each digest is the key of the next step, in this fixed order: date, region, service,
    // terminator. The result therefore fits only one day, region and service.
    Bytes key = ComputeKeyedHash(AsBytes(fmt::format("{}{}", SCHEME, awsSecretAccessKey)), date);
    for (const std::string_view step : {std::string_view(Region), std::string_view(Service), TERMINATOR})
        key = ComputeKeyedHash(key, step);
    return key;
}

// Returns raw bytes, since the digest may serve as the next key; only the final signature is
// turned into hex.
Bytes AWS4SignerBase::ComputeKeyedHash(ByteView key, std::string_view data)
{
    Bytes hash(SHA256_DIGEST_LENGTH);
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), AsBytes(data).data(), data.size(), hash.data(),
              nullptr))
        throw std::runtime_error("OpenSSL could not compute HMAC-SHA256.");
    return hash;
}

Bytes AWS4SignerBase::ComputeHash(std::string_view data)
{
    Bytes hash(SHA256_DIGEST_LENGTH);
    if (!SHA256(AsBytes(data).data(), data.size(), hash.data()))
        throw std::runtime_error("OpenSSL could not compute SHA-256.");
    return hash;
}

} // namespace Brackenvow
