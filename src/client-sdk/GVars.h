#pragma once

#include "client-sdk/GameClientConfig.h"
#include "client-sdk/Guarded.h"

#include <atomic>

namespace Brackenvow::Sdk
{

/// Who a request is from. Both are empty while nobody is signed in.
struct ApiSession
{
    std::string ApiSessionTokenType;
    std::string ApiSessionToken;

    bool Exists() const { return !ApiSessionToken.empty(); }
    std::string Authorization() const { return ApiSessionTokenType + ' ' + ApiSessionToken; }
};

/// The settings that every request reads. A client manager has one set, and the game has one manager. Any thread may
/// read and write them.
class GVars
{
public:
    static constexpr std::string_view SERVER_APP_API_HOST_REFERENCE = "/api/app/";

    void Configure(GameClientConfig config) { _config.Set(std::move(config)); }
    std::string ServerHost() const { return _config.Get().ServerHost; }
    int AppClientVersion() const { return static_cast<int>(_config.Get().AppClientVersion); }
    Clock& TimeSource() const { return *_config.Get().TimeSource; }
    Net::HubTimeouts HubTimeouts() const { return _config.Get().HubTimeouts; }

    ApiSession Session() const { return _session.Get(); }
    /// Gives the session that it replaced.
    ApiSession SetSession(ApiSession session) { return _session.Set(std::move(session)); }

    /// While on, the creature and equipment requests ask for the tutorial's data.
    bool TutorialMode() const { return _tutorialMode; }
    void SetTutorialMode(bool isOn) { _tutorialMode = isOn; }

private:
    Guarded<GameClientConfig> _config;
    Guarded<ApiSession> _session;
    std::atomic<bool> _tutorialMode = false;
};

} // namespace Brackenvow::Sdk
