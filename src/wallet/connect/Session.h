#pragma once

#include "wallet/connect/Keys.h"

#include <filesystem>

namespace Brackenvow::Wallet
{

/// What the game and a wallet have agreed on. It holds secrets.
struct Session
{
    /// None if there is no such file, or if it is damaged, in which case it is deleted.
    static std::optional<Session> Load(const std::filesystem::path& file);

    /// Into a file that only its owner can read.
    void Save(const std::filesystem::path& file) const;

    /// The first address that the wallet offers on a chain, or nothing.
    std::string AddressOn(const std::string& chainId) const;

    Key SharedKey{};
    /// By which the relay knows us, and so what it has yet to deliver to us.
    Key Identity{};
    /// Such as "eip155:137:0xAb...".
    std::vector<std::string> Accounts;
    /// In Unix seconds.
    std::int64_t Expiry = 0;
    /// Ids grow with time, so a change of accounts that is not beyond this one is a replay.
    std::int64_t LastUpdateId = 0;
};

} // namespace Brackenvow::Wallet
