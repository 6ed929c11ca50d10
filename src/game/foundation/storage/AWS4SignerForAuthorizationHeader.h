#pragma once

#include "base/DateTime.h"
#include "game/foundation/storage/AWS4SignerBase.h"

namespace Brackenvow
{

/// Signs one request in the form that travels in the "Authorization" header.
class AWS4SignerForAuthorizationHeader final : public AWS4SignerBase
{
public:
    /// The value of that header. Adds the time and the host to `headers`, since they are signed too.
    std::string ComputeSignature(Net::HttpHeaders& headers, std::string_view queryParameters, std::string_view bodyHash,
                                 std::string_view awsAccessKey, std::string_view awsSecretKey, DateTime now) const;
};

} // namespace Brackenvow
