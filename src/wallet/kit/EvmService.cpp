/*
 * Turns contract calls and messages into wallet requests, and gas estimates into a query to the
 * chain's node. Everything that needs an account goes through Signer, which takes up a stored
 * session first; contract work goes through Sender, which also insists on the configured chain.
 * Contract calls are encoded before the wallet is involved, so a malformed one fails without
 * troubling the player.
 */
#include "wallet/kit/EvmService.h"

#include "base/RunOnWorker.h"
#include "wallet/connect/SignClient.h"
#include "wallet/ethereum/Abi.h"
#include "wallet/ethereum/Address.h"
#include "wallet/ethereum/ChainNode.h"

#include <fmt/format.h>

namespace Brackenvow::Wallet
{

namespace
{

std::string DataOf(const ContractCall& call)
{
    // A transaction without a recipient would create a contract.
    if (!Address::Parse(call.ContractAddress))
        throw std::invalid_argument(fmt::format("\"{}\" is not the address of a contract.", call.ContractAddress));
    return Abi::EncodeCall(call.Method, Abi::ParameterTypes(call.Abi, call.Method, call.Arguments.size()),
                           call.Arguments);
}

std::string HexOf(const JsonValue& result)
{
    // A signature and a transaction hash both come as hexadecimal text, so one check of the prefix
    // serves both requests.
    if (!result.Text().starts_with("0x"))
        throw WalletError("The wallet gave an answer that cannot be read.");
    return result.Text();
}

} // namespace

Task<std::string> EvmService::SignMessageAsync(std::string message)
{
    const Account signer = co_await Signer();
    const JsonValue params = JsonValue::Array({"0x" + ToHex(AsBytes(message)), signer.Address});
    // The request goes to the signer's own chain, not to _chain: a message can be signed on any
    // chain the session has.
    co_return HexOf(co_await _signClient.RequestAsync(signer.ChainId, "personal_sign", params));
}

Task<std::uint64_t> EvmService::EstimateGasAsync(ContractCall call)
{
    const std::string data = DataOf(call);
    const std::string from = co_await Sender();
    // The work holds copies of all it uses, so it refers neither to this object nor to the
    // coroutine's locals.
    co_return co_await RunOnWorker(
        [node = ChainNode{_chain.RpcUrl}, from, to = call.ContractAddress, data](const CancellationToken& token) {
            return node.EstimateGas(from, to, data, token);
        });
}

Task<std::string> EvmService::WriteContractAsync(ContractCall call, std::uint64_t gasLimit)
{
    const std::string data = DataOf(call);
    const std::string from = co_await Sender();
    // Quantities are hexadecimal without leading zeros: a gas limit of 21000 is sent as "0x5208".
    const JsonValue transaction = JsonValue::Object({{"from", from},
                                                     {"to", call.ContractAddress},
                                                     {"value", "0x0"},
                                                     {"gas", fmt::format("{:#x}", gasLimit)},
                                                     {"data", data}});
    co_return HexOf(
        co_await _signClient.RequestAsync(_chain.Id(), "eth_sendTransaction", JsonValue::Array({transaction})));
}

Task<Account> EvmService::Signer()
{
    // The result is not needed, as the account below tells whether a session exists.
    co_await _signClient.ResumeAsync();
    const std::optional<Account> account = _signClient.CurrentAccount();
    if (!account)
        throw WalletError("No wallet is connected.");
    co_return *account;
}

Task<std::string> EvmService::Sender()
{
    const Account account = co_await Signer();
    // On another chain the same address is somebody else's contract.
    if (account.ChainId != _chain.Id())
        throw WalletError(fmt::format("The wallet is not connected to {}. Add that network to it.", _chain.Name));
    co_return account.Address;
}

} // namespace Brackenvow::Wallet
