/*
 * Makes the account requests and feeds their answers into two pieces of shared state: the session
 * in `_context->Vars` and the record in `_user`. Both calls that sign in pass through
 * `WithSignInHandler` to `OnSignInAnswer`, while `GetCurrent` and the hub's pushes change only the
 * user. The service must be owned by a `shared_ptr`, since its handlers get hold of it through
 * `shared_from_this` or `weak_from_this`.
 */
#include "client-sdk/services/UserService.h"

#include "client-sdk/http/HttpHelper.h"
#include "client-sdk/node/HubPayload.h"
#include "client-sdk/node/SignalRWrapper.h"
#include "shared-data/progression/DailyWaits.h"

#include <fmt/format.h>

namespace Brackenvow::Sdk
{

using enum HttpRequestType;

bool UserService::IsAuthorized() const
{
    // Both are needed: a failed sign-in clears the session but leaves the old record in `_user`.
    return User() && _context->Vars.Session().Exists();
}

std::optional<TimeSpan> UserService::DailyMissionDelay() const
{
    // One copy of the pointer serves all the checks, so a sign-out on another thread cannot swap
    // the record between them.
    const UserPtr user = User();
    if (!user || !user->Account || !user->Account->LastDailyMissionPlayedAt)
        return std::nullopt;
    // If the wait were 20 hours, a mission played 21 hours ago would give minus one hour.
    return *user->Account->LastDailyMissionPlayedAt + DailyWaits::Mission - _context->Vars.TimeSource().UtcNow();
}

bool UserService::HasAvailableDailyMission() const
{
    const std::optional<TimeSpan> delay = DailyMissionDelay();
    return !delay || *delay < TimeSpan::zero();
}

RequestPtr<UserAuthDto> UserService::SignIn(const SignInDto& model)
{
    return WithSignInHandler(
        HttpHelper(_context).Send<UserAuthDto>(POST, fmt::format("{}/sign-in", SelfUrlHost), model));
}

RequestPtr<UserResponseWeb3SignInDto> UserService::RequestWeb3SignIn(const UserRequestWeb3SignInDto& model)
{
    return HttpHelper(_context).Send<UserResponseWeb3SignInDto>(
        POST, fmt::format("{}/request-web3-sign-in", SelfUrlHost), model);
}

RequestPtr<UserAuthDto> UserService::VerifyWeb3SignIn(const Web3SignInDto& model)
{
    return WithSignInHandler(
        HttpHelper(_context).Send<UserAuthDto>(POST, fmt::format("{}/verify-web3-sign-in", SelfUrlHost), model));
}

RequestPtr<CurrentUserDto> UserService::GetCurrent()
{
    auto request = HttpHelper(_context).Send<CurrentUserDto>(GET, fmt::format("{}/current", SelfUrlHost));
    const auto onAnswer = [self = shared_from_this()](const auto& sender, const auto& response) {
        if (response.Data)
            self->OnCurrentUser(*response.Data, sender.Request.Headers.Find("Authorization"));
    };
    request->OnAfterExecute.Subscribe(onAnswer).Detach();
    return request;
}

RequestPtr<CurrentUserDto> UserService::ModifyCurrent(const UserEditDto& model)
{
    return HttpHelper(_context).Send<CurrentUserDto>(PUT, fmt::format("{}/current", SelfUrlHost), model);
}

void UserService::SetMasterSocket(SignalRWrapper& socket)
{
    // Held weakly, so that the subscription does not keep the service alive. A push that cannot be
    // decoded is dropped.
    const auto onPush = [weak = weak_from_this()](const Net::HubArgument& argument) {
        const auto user = DecodePayload<CurrentUserDto>(argument);
        if (const auto self = weak.lock(); self && user)
            self->ChangeUser(*user);
    };
    socket.Connection().On("update-current-user", onPush).Detach();
}

void UserService::SignOut()
{
    // `SetSession` hands back the session it replaced, so a second sign-out in a row finds none
    // and raises nothing.
    if (!_context->Vars.SetSession({}).Exists())
        return;
    _user.Set(nullptr);
    OnChangeAuthorized.Raise(IsAuthorized());
}

RequestPtr<UserAuthDto> UserService::WithSignInHandler(RequestPtr<UserAuthDto> request)
{
    const auto onAnswer = [self = shared_from_this()](const auto&, const auto& response) {
        self->OnSignInAnswer(response.Data);
    };
    request->OnAfterExecute.Subscribe(onAnswer).Detach();
    return request;
}

void UserService::OnSignInAnswer(const std::optional<UserAuthDto>& answer)
{
    // Set before `ChangeUser`, so that a handler of `OnChangeUser` already finds the new session.
    _context->Vars.SetSession(answer ? ApiSession{answer->TokenType, answer->Token} : ApiSession{});
    if (answer)
        ChangeUser(*answer);
    OnChangeAuthorized.Raise(IsAuthorized());
}

void UserService::OnCurrentUser(const CurrentUserDto& user, const std::optional<std::string>& askedWith)
{
    // An answer that a sign-out or another sign-in has overtaken describes the wrong user.
    if (!askedWith || *askedWith == _context->Vars.Session().Authorization())
        ChangeUser(user);
}

void UserService::ChangeUser(const CurrentUserDto& user)
{
    // A fresh record each time, so whoever holds the old pointer sees no change under it. It is
    // stored before the event, so a handler that calls `User` gets the new one.
    const UserPtr record = std::make_shared<const CurrentUserDto>(user);
    _user.Set(record);
    OnChangeUser.Raise(record);
}

} // namespace Brackenvow::Sdk
