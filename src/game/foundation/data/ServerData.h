#pragma once

#include "game/foundation/data/TemplateLibrary.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <optional>

namespace Brackenvow
{

BOOST_DEFINE_ENUM_CLASS(ServerType, Development, Production)

struct DebugSettings
{
    TemplateLink PerformanceOverlay;
    bool EnableLogging = false;
    /// The chapter selection ignores its locks.
    bool UnlockAllLevels = false;
    bool EnablePerformanceOverlay = false;
};
BOOST_DESCRIBE_STRUCT(DebugSettings, (), (PerformanceOverlay, EnableLogging, UnlockAllLevels, EnablePerformanceOverlay))

/// What differs from one deployment to the next.
struct ServerData
{
    /// The backend's base URL.
    std::string ServerHost;
    std::string WalletKitProjectId;
    std::string S3PartsBucketAccessKey;
    std::string S3PartsBucketSecretKey;
    Brackenvow::ServerType ServerType{};
    std::optional<Brackenvow::DebugSettings> DebugSettings;
};
BOOST_DESCRIBE_STRUCT(ServerData, (),
                      (ServerHost, WalletKitProjectId, S3PartsBucketAccessKey, S3PartsBucketSecretKey, ServerType,
                       DebugSettings))

} // namespace Brackenvow
