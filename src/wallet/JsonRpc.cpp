/*
 * Builds JSON-RPC messages and reads the answers to them. Success and Failure echo the request's
 * id, by which the other side matches them to its call.
 */
#include "wallet/JsonRpc.h"

#include <fmt/format.h>

#include <charconv>

namespace Brackenvow::Wallet::JsonRpc
{

JsonValue Request(std::int64_t id, std::string_view method, JsonValue params)
{
    return JsonValue::Object({{"id", id}, {"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
}

JsonValue Success(const JsonValue& request)
{
    return JsonValue::Object({{"id", request["id"]}, {"jsonrpc", "2.0"}, {"result", true}});
}

JsonValue Failure(const JsonValue& request, int code, std::string_view message)
{
    const JsonValue error = JsonValue::Object({{"code", code}, {"message", message}});
    return JsonValue::Object({{"id", request["id"]}, {"jsonrpc", "2.0"}, {"error", error}});
}

JsonValue ParseOrNull(std::string_view text)
{
    try
    {
        return JsonValue::Parse(text);
    }
    catch (const JsonError&)
    {
        return {};
    }
}

std::int64_t IntegerOf(const JsonValue& value)
{
    const std::string& digits = value.Text();
    std::int64_t number = 0;
    const char* const end = digits.data() + digits.size();
    // The whole text must be an integer: "12.5" stops at the point and gives 0. One too large for
    // 64 bits is read to its end but leaves `number` at 0.
    return std::from_chars(digits.data(), end, number).ptr == end ? number : 0;
}

const JsonValue& ResultOf(const JsonValue& response, std::string_view speaker)
{
    // The error is looked at first, and one that is null counts as none. Its message is cut to 200
    // characters.
    if (!response["error"].IsNull())
        throw WalletError(fmt::format("{} refused: {:.200}", speaker, response["error"]["message"].Text()));
    if (!response.Find("result"))
        throw WalletError(fmt::format("{} gave an answer that cannot be read.", speaker));
    // This refers into `response`, which must outlive it.
    return response["result"];
}

} // namespace Brackenvow::Wallet::JsonRpc
