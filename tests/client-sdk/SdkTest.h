#pragma once

#include "base/SteppedClock.h"
#include "client-sdk/GameClientManager.h"
#include "common/LogCapture.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace Brackenvow::Sdk
{

/// A client of one test server, which is both its backend and its node.
class SdkTest : public testing::Test
{
protected:
    SdkTest() { UseHost(Server.Origin()); }
    ~SdkTest() override { EXPECT_EQ(Logged.Count("secret"), 0); }

    void UseHost(std::string host)
    {
        Client->Vars().Configure(
            {.ServerHost = std::move(host), .TimeSource = &Time, .HubTimeouts = Net::HubTimeouts::Never()});
    }

    /// The session's token is "secret-" and the user's id.
    void SignIn(const std::string& id = "B")
    {
        Server.Answer("/api/app/user/sign-in",
                      {.Body = R"({"id":")" + id + R"(","tokenType":"Scheme","token":"secret-)" + id + "\"}"});
        ASSERT_FALSE(Client->UserService()->SignIn({})->Execute().HasError);
        Server.Requests.Take();
    }

    Testing::LogCapture Logged;
    Testing::Journal Events;
    SteppedClock Time;
    Testing::TestServer Server;
    std::optional<GameClientManager> Client{std::in_place};
};

} // namespace Brackenvow::Sdk
