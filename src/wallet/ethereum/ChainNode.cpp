/*
 * Asks a chain's node for single quantities over HTTP. Each method builds its parameters and
 * leaves the rest to `AskAmount`, which posts the request, unwraps the result and turns its
 * hexadecimal into decimal digits. Nothing is kept between calls.
 */
#include "wallet/ethereum/ChainNode.h"

#include "net/HttpClient.h"
#include "wallet/JsonRpc.h"
#include "wallet/ethereum/Abi.h"

namespace Brackenvow::Wallet
{

namespace
{

std::string AskAmount(const std::string& url, std::string_view method, std::vector<JsonValue> params,
                      const CancellationToken& token)
{
    const Net::HttpClient client{.Timeout = std::chrono::seconds(15), .MaxResponseBytes = 1 << 20};
    const Net::HttpResponse response =
        client.Send({.Method = "POST",
                     .Url = url,
                     .Headers = {{"Content-Type", "application/json"}},
                     .Body = JsonRpc::Request(1, method, JsonValue::Array(std::move(params))).Dump()},
                    token);
    // An error from the node and a result that is no amount both end in an exception. A bare "0x",
    // which a call to an address without code returns, is among the latter.
    return Abi::DecodeAmount(JsonRpc::ResultOf(JsonRpc::ParseOrNull(response.Body), "The chain's node").Text());
}

} // namespace

std::uint64_t ChainNode::EstimateGas(const std::string& from, const std::string& to, const std::string& data,
                                     const CancellationToken& token) const
{
    const JsonValue transaction = JsonValue::Object({{"from", from}, {"to", to}, {"value", "0x0"}, {"data", data}});
    // "0x5208" arrives here as "21000". Zero is refused because every Ethereum transaction costs
    // some gas.
    const std::int64_t gas = JsonRpc::IntegerOf(AskAmount(RpcUrl, "eth_estimateGas", {transaction}, token));
    if (gas == 0)
        throw WalletError("The chain's node gave a gas estimate that cannot be right.");
    return static_cast<std::uint64_t>(gas);
}

std::string ChainNode::ReadAmount(const std::string& contract, const std::string& data,
                                  const CancellationToken& token) const
{
    // The result stays text, as a 256-bit amount may not fit an integer.
    return AskAmount(RpcUrl, "eth_call", {JsonValue::Object({{"to", contract}, {"data", data}}), "latest"}, token);
}

std::int64_t ChainNode::CountTransactions(const std::string& account, const CancellationToken& token) const
{
    // "latest" leaves out transactions still waiting for a block.
    return JsonRpc::IntegerOf(AskAmount(RpcUrl, "eth_getTransactionCount", {account, "latest"}, token));
}

} // namespace Brackenvow::Wallet
