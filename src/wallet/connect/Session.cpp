/*
 * Keeps the agreed session as JSON in a file and picks addresses out of its accounts. What `Save`
 * writes, `Load` reads back under the same member names, so a name changed in one must change in
 * the other.
 */
#include "wallet/connect/Session.h"

#include "base/Log.h"
#include "base/PrivateFile.h"
#include "wallet/JsonRpc.h"
#include "wallet/ethereum/Address.h"

#include <fstream>

namespace Brackenvow::Wallet
{

std::optional<Session> Session::Load(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    if (!stream)
        return std::nullopt;
    const JsonValue json = JsonRpc::ParseOrNull(std::string(std::istreambuf_iterator<char>(stream), {}));
    // Only the two keys decide whether the file is damaged, since neither can be made anew without
    // the wallet. The other members are taken as they come.
    const auto sharedKey = KeyFromHex(json["sharedKey"].Text());
    const auto identity = KeyFromHex(json["identity"].Text());
    if (!sharedKey || !identity)
    {
        Log::Warning(file.string() + " is damaged. The wallet has to be connected again.");
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return std::nullopt;
    }

    Session session{
        *sharedKey, *identity, {}, JsonRpc::IntegerOf(json["expiry"]), JsonRpc::IntegerOf(json["lastUpdateId"])};
    for (const JsonValue& account : json["accounts"].Items())
        session.Accounts.push_back(account.Text());
    return session;
}

void Session::Save(const std::filesystem::path& file) const
{
    const JsonValue json = JsonValue::Object({{"sharedKey", ToHex(SharedKey)},
                                              {"identity", ToHex(Identity)},
                                              {"accounts", JsonValue::Array({Accounts.begin(), Accounts.end()})},
                                              {"expiry", Expiry},
                                              {"lastUpdateId", LastUpdateId}});
    ReplacePrivateFile(file, json.Dump(2));
}

std::string Session::AddressOn(const std::string& chainId) const
{
    // The colon ends the chain id, so that "eip155:1" does not match "eip155:137:0xAb...". An
    // account whose address does not parse is passed over, and the address is returned in the
    // wallet's own letter case.
    const std::string prefix = chainId + ':';
    for (const std::string& account : Accounts)
        if (account.starts_with(prefix) && Address::Parse(account.substr(prefix.size())))
            return account.substr(prefix.size());
    return {};
}

} // namespace Brackenvow::Wallet
