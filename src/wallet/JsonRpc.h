#pragma once

#include "base/JsonValue.h"

#include <cstdint>

// JSON-RPC 2.0, which the relay, the wallet and the chain all speak.
namespace Brackenvow::Wallet
{

/// The other side answered with an error, or not in time, or is not there.
class WalletError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace JsonRpc
{

JsonValue Request(std::int64_t id, std::string_view method, JsonValue params);
JsonValue Success(const JsonValue& request);
JsonValue Failure(const JsonValue& request, int code, std::string_view message);

/// Null for text that is not JSON.
JsonValue ParseOrNull(std::string_view text);

/// 0 for anything but a whole number.
std::int64_t IntegerOf(const JsonValue& value);

/// Throws a `WalletError` that begins with `speaker` if the response has no result.
const JsonValue& ResultOf(const JsonValue& response, std::string_view speaker);

} // namespace JsonRpc

} // namespace Brackenvow::Wallet
