/*
 * Makes two account changes against a small HTTP server that grants the change itself and answers
 * 500 to every other request, so the fetch of the user that follows must fail. For each change the
 * test waits for that failure in the log and then checks that the caller heard nothing. The
 * fixture signs in against the usual backend first; only then is the client pointed at the failing
 * server.
 */
#include "ServicesTest.h"

#include "client-sdk/GameClient.h"
#include "game/services/account/AccountService.h"
#include "net/server/HttpServer.h"

namespace Brackenvow::Testing
{
namespace
{

using namespace SDKWrappers;

class AccountChanges : public ServicesTest
{
protected:
    AccountChanges() { SignIn(); }
};

/// The server grants the change and then cannot say who the user is: the change has been made, and is neither answered
/// nor reported as failed.
TEST_F(AccountChanges, AGrantedChangeWhoseUserCannotBeFetchedAfterwardsIsNotAnswered)
{
    const std::string userId(Get<UserService>().User()->Id);
    AccountDto granted;
    granted.ShowTutorial = true;
    granted.LastDailyRewardClaimTime = DateTime::FromUnixTime(std::chrono::hours(1));
    const Net::HttpServer backend({.OnRequest = [&](const Net::HttpRequest& request) {
        if (request.Method == "PUT" && request.Url.starts_with("/api/app/account/"))
            return Net::HttpResponse{.Body = ToJson(granted)};
        return Net::HttpResponse{.Status = 500};
    }});
    Sdk::GameClient::Setup({.ServerHost = backend.Origin()});

    AccountService& accounts = Get<AccountService>();
    const std::pair<const char*, std::function<void(Reply<const AccountDto&>)>> changes[] = {
        {"SetTutorialState", [&](auto reply) { accounts.SetTutorialState(true, reply); }},
        {"ClaimDailyReward", [&](auto reply) { accounts.ClaimDailyReward(reply); }},
    };
    for (const auto& [name, change] : changes)
    {
        // Without this, the line logged in the first round would end the second round's wait at
        // once.
        Game.Logged.Clear();
        std::string heard;
        change({{}, [&](const AccountDto&) { heard += "answer "; }, [&] { heard += "failure "; }});
        Game.Await("the failed fetch of the user",
                   [&] { return Game.Logged.Count("AuthenticationService: GetCurrentUser:") > 0; });
        // Silence is what is checked, so a late answer gets thirty more steps to arrive.
        Game.Engine().Step(30);

        EXPECT_EQ(heard, "") << name;
        EXPECT_EQ(Game.Logged.Count(std::string("AccountService: ") + name), 0) << name;
    }
    // So that the reward is not offered again.
    EXPECT_EQ(accounts.GrantedDailyRewardClaim(userId), granted.LastDailyRewardClaimTime);
}

} // namespace
} // namespace Brackenvow::Testing
