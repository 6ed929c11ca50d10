#pragma once

#include "game/foundation/data/TemplateLibrary.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <map>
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
    /// In place of the public WalletConnect relay.
    std::optional<std::string> WalletRelayUrl;
    /// What a wallet shows as the game's address. The backend's, if there is none.
    std::optional<std::string> WebSiteUrl;
    /// JSON-RPC addresses by chain, such as "eip155:137", in place of the public ones.
    std::optional<std::map<std::string, std::string>> ChainRpcUrls;
};
BOOST_DESCRIBE_STRUCT(ServerData, (),
                      (ServerHost, WalletKitProjectId, S3PartsBucketAccessKey, S3PartsBucketSecretKey, ServerType,
                       DebugSettings, WalletRelayUrl, WebSiteUrl, ChainRpcUrls))

} // namespace Brackenvow
