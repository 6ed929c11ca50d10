#pragma once

#include "shared-data/records/Enumerations.h"

#include <stdexcept>
#include <string>

namespace Brackenvow::StandIn
{

enum class HttpStatus
{
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    TooManyRequests = 429,
    InternalServerError = 500,
};

/// A request that the server will not carry out, and that has changed nothing. The client is told the message: in a
/// `UiException` with the status, or in a "room:error" with the type.
class Refusal : public std::runtime_error
{
public:
    Refusal(HttpStatus status, const std::string& message) : std::runtime_error(message), Status(status) {}
    Refusal(ErrorType type, const std::string& message) : std::runtime_error(message), Type(type) {}
    Refusal(HttpStatus status, ErrorType type, const std::string& message)
        : std::runtime_error(message), Status(status), Type(type)
    {}

    const HttpStatus Status = HttpStatus::BadRequest;
    const ErrorType Type = ErrorType::PlayerIncorrectAction;
};

} // namespace Brackenvow::StandIn
