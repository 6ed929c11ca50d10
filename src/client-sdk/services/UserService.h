#pragma once

#include "client-sdk/UserPtr.h"
#include "client-sdk/services/SdkService.h"

namespace Brackenvow::Sdk
{

class SignalRWrapper;

/// Signs in, and keeps the session and the signed-in user. The events are raised on the thread that finished the
/// request or signed out.
class IUserService : public ISdkService
{
public:
    /// There is a user and a session.
    virtual bool IsAuthorized() const = 0;
    /// Null before the first sign-in and after a sign-out.
    virtual UserPtr User() const = 0;

    /// The time until the next daily mission, below zero once it is due. None if none was ever played.
    virtual std::optional<TimeSpan> DailyMissionDelay() const = 0;
    virtual bool HasAvailableDailyMission() const = 0;

    /// A successful answer starts a session; any other ends the one there was.
    virtual RequestPtr<UserAuthDto> SignIn(const SignInDto& model) = 0;
    virtual RequestPtr<UserResponseWeb3SignInDto> RequestWeb3SignIn(const UserRequestWeb3SignInDto& model) = 0;
    /// As `SignIn`.
    virtual RequestPtr<UserAuthDto> VerifyWeb3SignIn(const Web3SignInDto& model) = 0;

    /// A successful answer replaces `User`.
    virtual RequestPtr<CurrentUserDto> GetCurrent() = 0;
    virtual RequestPtr<CurrentUserDto> ModifyCurrent(const UserEditDto& model) = 0;

    /// Lets the hub of a connected wrapper replace `User`.
    virtual void SetMasterSocket(SignalRWrapper& socket) = 0;

    /// Sends no request, and does nothing without a session.
    virtual void SignOut() = 0;

    /// Never with null. At a sign-in it comes before `OnChangeAuthorized`.
    Event<const UserPtr&> OnChangeUser;
    /// After every answer to a sign-in, even when nothing changed, and after a sign-out.
    Event<bool> OnChangeAuthorized;
};

class UserService final : public SdkService<IUserService>, public std::enable_shared_from_this<UserService>
{
public:
    static constexpr std::string_view SelfUrlHost = "/api/app/user";

    using SdkService::SdkService;

    bool IsAuthorized() const override;
    UserPtr User() const override { return _user.Get(); }
    std::optional<TimeSpan> DailyMissionDelay() const override;
    bool HasAvailableDailyMission() const override;

    RequestPtr<UserAuthDto> SignIn(const SignInDto& model) override;
    RequestPtr<UserResponseWeb3SignInDto> RequestWeb3SignIn(const UserRequestWeb3SignInDto& model) override;
    RequestPtr<UserAuthDto> VerifyWeb3SignIn(const Web3SignInDto& model) override;
    RequestPtr<CurrentUserDto> GetCurrent() override;
    RequestPtr<CurrentUserDto> ModifyCurrent(const UserEditDto& model) override;
    void SetMasterSocket(SignalRWrapper& socket) override;
    void SignOut() override;

private:
    RequestPtr<UserAuthDto> WithSignInHandler(RequestPtr<UserAuthDto> request);
    void OnSignInAnswer(const std::optional<UserAuthDto>& answer);
    void OnCurrentUser(const CurrentUserDto& user, const std::optional<std::string>& askedWith);
    void ChangeUser(const CurrentUserDto& user);

    Guarded<UserPtr> _user;
};

} // namespace Brackenvow::Sdk
