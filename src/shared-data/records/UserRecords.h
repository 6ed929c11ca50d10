#pragma once

#include "shared-data/records/AccountRecords.h"

namespace Brackenvow
{

struct UserDto : BaseDto
{
    NullableString Id;
    int RoleVal = 0;

    SystemRole Role() const { return static_cast<SystemRole>(RoleVal); }
    void SetRole(SystemRole value) { RoleVal = static_cast<int>(value); }
};
BRACKENVOW_RECORD(UserDto, "User", (BaseDto), (Id, RoleVal))

/// The signed-in user.
struct CurrentUserDto : UserDto
{
    std::optional<AccountDto> Account;
    bool WalletLinked = false;
};
BRACKENVOW_RECORD(CurrentUserDto, "User", (UserDto), (Account, WalletLinked))

/// The result of a sign-in: the user and the session token.
struct UserAuthDto : CurrentUserDto
{
    NullableString TokenType;
    NullableString Token;
};
BRACKENVOW_RECORD(UserAuthDto, "User", (CurrentUserDto), (TokenType, Token))

/// The device sign-in, which leaves WalletId absent.
struct SignInDto
{
    NullableString WalletId;
    NullableString DeviceHash;
};
BRACKENVOW_RECORD(SignInDto, "User", (), (WalletId, DeviceHash))

struct UserEditDto
{
};
BRACKENVOW_RECORD(UserEditDto, "User", (), ())

/// Asks for a nonce to sign.
struct UserRequestWeb3SignInDto
{
    NullableString WalletId;
};
BRACKENVOW_JSON_RECORD(UserRequestWeb3SignInDto, "User", (), (WalletId))

struct UserResponseWeb3SignInDto
{
    NullableString Nonce;
};
BRACKENVOW_JSON_RECORD(UserResponseWeb3SignInDto, "User", (), (Nonce))

/// The wallet sign-in.
struct Web3SignInDto
{
    NullableString WalletId;
    NullableString ProviderType;
    NullableString Signature;
    NullableString Nonce;
    NullableString DeviceHash;
};
BRACKENVOW_RECORD(Web3SignInDto, "User", (), (WalletId, ProviderType, Signature, Nonce, DeviceHash))

} // namespace Brackenvow
