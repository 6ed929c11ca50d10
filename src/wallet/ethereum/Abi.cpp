/*
 * Turns contract calls into call data and returned words into decimal text. `ParameterTypes` finds
 * the types that `EncodeCall` needs, both to name the function and to encode each argument.
 * Numbers pass through OpenSSL's big numbers, since 256 bits exceed the built-in integers.
 */
#include "wallet/ethereum/Abi.h"

#include "base/Encoding.h"
#include "base/JsonValue.h"
#include "wallet/ethereum/Address.h"
#include "wallet/ethereum/Keccak.h"

#include <fmt/format.h>
#include <openssl/bn.h>

#include <array>
#include <memory>

namespace Brackenvow::Wallet::Abi
{

namespace
{

constexpr std::size_t WordBytes = 32;
constexpr std::size_t SelectorBytes = 4;

using Number = std::unique_ptr<BIGNUM, decltype(&BN_free)>;

bool ConsistsOf(std::string_view text, std::string_view digits)
{
    // Empty text fails, so a bare "0x" is not a number either.
    return !text.empty() && text.find_first_not_of(digits) == text.npos;
}

bool IsHex(std::string_view text)
{
    return text.starts_with("0x") && ConsistsOf(text.substr(2), "0123456789abcdefABCDEF");
}

// The digits must be checked beforehand: OpenSSL's parsers stop at the first character they cannot
// use and accept a minus sign.
Number Parse(const std::string& digits, int (*parse)(BIGNUM**, const char*))
{
    BIGNUM* parsed = nullptr;
    parse(&parsed, digits.c_str());
    Number number(parsed, BN_free);
    if (!number || BN_num_bytes(parsed) > static_cast<int>(WordBytes))
        throw std::invalid_argument("The amount does not fit 256 bits.");
    return number;
}

std::string EncodeWord(const std::string& type, const std::string& value)
{
    const bool isAddress = type == "address" && Address::Parse(value);
    if (!isAddress && !(type == "uint256" && ConsistsOf(value, "0123456789")))
        throw std::invalid_argument(fmt::format("\"{}\" cannot be passed to a contract as {}.", value, type));
    const Number number = isAddress ? Parse(value.substr(2), BN_hex2bn) : Parse(value, BN_dec2bn);
    std::array<std::uint8_t, WordBytes> word;
    // Big-endian, with zeros in front. The amount "258" becomes 60 zeros and "0102", and an
    // address gets 12 zero bytes before its 20.
    BN_bn2binpad(number.get(), word.data(), word.size());
    return ToHex(word);
}

} // namespace

std::vector<std::string> ParameterTypes(std::string_view abi, std::string_view function, std::size_t count)
{
    const JsonValue entries = JsonValue::Parse(abi);
    for (const JsonValue& entry : entries.Items())
    {
        const std::vector<JsonValue>& inputs = entry["inputs"].Items();
        // Overloads are told apart by their number of parameters alone; the first match wins.
        if (entry["type"].Text() != "function" || entry["name"].Text() != function || inputs.size() != count)
            continue;
        std::vector<std::string> types;
        for (const JsonValue& input : inputs)
            types.push_back(input["type"].Text());
        return types;
    }
    throw std::invalid_argument(fmt::format("The contract has no function {} of {} parameters.", function, count));
}

std::string EncodeCall(std::string_view function, const std::vector<std::string>& types,
                       const std::vector<std::string>& arguments)
{
    if (types.size() != arguments.size())
        throw std::invalid_argument(fmt::format("{} takes {} arguments.", function, types.size()));
    // The selector is the start of the hash of a signature without spaces or parameter names, such
    // as "transfer(address,uint256)". That call has 2 + 8 + 2 * 64 = 138 characters. Both types
    // have a fixed size, so their words simply follow one another.
    const auto digest = Keccak256(AsBytes(fmt::format("{}({})", function, fmt::join(types, ","))));
    std::string data = "0x" + ToHex(ByteView(digest).first(SelectorBytes));
    for (std::size_t index = 0; index < types.size(); ++index)
        data += EncodeWord(types[index], arguments[index]);
    return data;
}

std::string DecodeAmount(std::string_view hex)
{
    if (!IsHex(hex) || hex.size() > 2 + 2 * WordBytes)
        throw std::invalid_argument(fmt::format("\"{:.80}\" is not an amount.", hex));
    // OpenSSL allocated the text, so OpenSSL must free it. "0x1f4" comes out as "500".
    const auto release = [](char* text) { OPENSSL_free(text); };
    const std::unique_ptr<char, decltype(release)> digits(
        BN_bn2dec(Parse(std::string(hex.substr(2)), BN_hex2bn).get()));
    if (!digits)
        throw std::bad_alloc();
    return digits.get();
}

} // namespace Brackenvow::Wallet::Abi
