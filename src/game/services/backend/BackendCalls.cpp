/*
 * Turns an unsuccessful answer into text, and logs a failure before telling the handler, if there
 * is one.
 */
#include "game/services/backend/BackendCalls.h"

#include <fmt/core.h>

namespace Brackenvow::SDKWrappers
{

std::string BackendCalls::ErrorText(const Sdk::HttpOutcome& outcome)
{
    if (outcome.Error)
        return outcome.Error->Message;
    // With neither an error nor a status, the text ends after the colon.
    return fmt::format("status code: {0}", outcome.StatusCode ? std::to_string(*outcome.StatusCode) : "");
}

void BackendCalls::Report(const std::string& tag, const std::string& text, const FailureHandler& onFailure) const
{
    _logger.OnLogError(tag, text);
    if (onFailure)
        onFailure(text);
}

} // namespace Brackenvow::SDKWrappers
