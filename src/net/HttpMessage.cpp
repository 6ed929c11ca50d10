/*
 * Keeps header fields in a vector that is scanned by name, and turns status numbers into names
 * through a table. The list constructor and `Set` share one path, which checks the text, drops the
 * old field of that name and appends the new one, so a name occurs at most once. Nothing here
 * locks, so threads must not change one instance at the same time.
 */
#include "net/HttpMessage.h"

#include "base/TextFormat.h"

#include <algorithm>
#include <stdexcept>

namespace Brackenvow::Net
{

namespace
{

// Searched by number, not by position, so gaps do no harm: 418 has no entry and comes back as
// "418".
constexpr std::pair<int, std::string_view> StatusNames[] = {
    {100, "Continue"},
    {101, "SwitchingProtocols"},
    {102, "Processing"},
    {103, "EarlyHints"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "NonAuthoritativeInformation"},
    {204, "NoContent"},
    {205, "ResetContent"},
    {206, "PartialContent"},
    {207, "MultiStatus"},
    {208, "AlreadyReported"},
    {226, "IMUsed"},
    {300, "MultipleChoices"},
    {301, "MovedPermanently"},
    {302, "Found"},
    {303, "SeeOther"},
    {304, "NotModified"},
    {305, "UseProxy"},
    {307, "TemporaryRedirect"},
    {308, "PermanentRedirect"},
    {400, "BadRequest"},
    {401, "Unauthorized"},
    {402, "PaymentRequired"},
    {403, "Forbidden"},
    {404, "NotFound"},
    {405, "MethodNotAllowed"},
    {406, "NotAcceptable"},
    {407, "ProxyAuthenticationRequired"},
    {408, "RequestTimeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "LengthRequired"},
    {412, "PreconditionFailed"},
    {413, "RequestEntityTooLarge"},
    {414, "RequestUriTooLong"},
    {415, "UnsupportedMediaType"},
    {416, "RequestedRangeNotSatisfiable"},
    {417, "ExpectationFailed"},
    {421, "MisdirectedRequest"},
    {422, "UnprocessableEntity"},
    {423, "Locked"},
    {424, "FailedDependency"},
    {426, "UpgradeRequired"},
    {428, "PreconditionRequired"},
    {429, "TooManyRequests"},
    {431, "RequestHeaderFieldsTooLarge"},
    {451, "UnavailableForLegalReasons"},
    {500, "InternalServerError"},
    {501, "NotImplemented"},
    {502, "BadGateway"},
    {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"},
    {505, "HttpVersionNotSupported"},
    {506, "VariantAlsoNegotiates"},
    {507, "InsufficientStorage"},
    {508, "LoopDetected"},
    {510, "NotExtended"},
    {511, "NetworkAuthenticationRequired"},
};

// The predicate keeps a view, not a copy, so the text behind `name` must outlive it. Both callers
// use it up within one call.
auto Named(std::string_view name)
{
    return [name](const HttpHeaders::Field& field) { return EqualsIgnoreCase(field.Name, name); };
}

bool FitsOnALine(std::string_view text)
{
    return std::ranges::none_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

} // namespace

HttpHeaders::HttpHeaders(std::initializer_list<Field> fields)
{
    // With {"A", "1"} and {"a", "2"} in one list, only the second is left.
    for (const Field& field : fields)
        Set(field.Name, field.Value);
}

void HttpHeaders::Set(std::string name, std::string value)
{
    // The value stays out of the message: it may be a secret.
    if (!FitsOnALine(name) || !FitsOnALine(value))
        throw std::invalid_argument("An HTTP header must not hold a line break.");

    // This follows the check, so that refused text leaves the old field in place, and precedes the
    // move, which empties `name`. A replaced field goes to the end: A, B, then A again gives B, A.
    Remove(name);
    _fields.push_back({std::move(name), std::move(value)});
}

void HttpHeaders::Remove(std::string_view name)
{
    std::erase_if(_fields, Named(name));
}

// The result is a copy, which a later `Set` cannot invalidate. A field with an empty value gives
// an empty string, not `std::nullopt`.
std::optional<std::string> HttpHeaders::Find(std::string_view name) const
{
    const auto field = std::ranges::find_if(_fields, Named(name));
    return field == _fields.end() ? std::nullopt : std::optional(field->Value);
}

std::string HttpStatusName(int status)
{
    for (const auto& [number, name] : StatusNames)
        if (number == status)
            return std::string(name);
    return std::to_string(status);
}

} // namespace Brackenvow::Net
