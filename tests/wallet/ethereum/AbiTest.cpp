/*
 * Checks the encoding of a contract call and the decoding of a returned amount at the limits of
 * 256 bits, and that malformed input throws.
 */
#include "wallet/ethereum/Abi.h"

#include <gmock/gmock.h>

namespace Brackenvow::Wallet::Abi
{
namespace
{

const std::string Spender = "0x00000000000000000000000000000000DeaDBeef";
// This is 2^256 - 1, in hex 64 times "f".
const std::string Largest = "115792089237316195423570985008687907853269984665640564039457584007913129639935";

std::string Approve(const std::string& spender, const std::string& amount)
{
    return EncodeCall("approve", {"address", "uint256"}, {spender, amount});
}

TEST(Abi, CarriesAll256Bits)
{
    // Four bytes select the method, then each argument fills 64 digits: 24 zeros of padding and
    // the address's own 32 make the 56.
    EXPECT_EQ(Approve(Spender, Largest), "0x095ea7b3" + std::string(56, '0') + "deadbeef" + std::string(64, 'f'));
    EXPECT_EQ(DecodeAmount("0x" + std::string(64, 'f')), Largest);
    EXPECT_EQ(DecodeAmount("0x0"), "0");
}

TEST(Abi, RefusesWhatWouldBecomeAnotherAddressOrAmount)
{
    // The added zero makes the largest amount ten times too big.
    for (const std::string& amount : {std::string(), std::string("-1"), std::string("1.5"), Largest + '0'})
        EXPECT_THROW(Approve(Spender, amount), std::invalid_argument) << amount;
    // These have 39 digits, 41 digits, and 40 with one that is not hex.
    for (const std::string& spender : {std::string(), Spender.substr(0, 41), Spender + '0', "0xg" + Spender.substr(3)})
        EXPECT_THROW(Approve(spender, "1"), std::invalid_argument) << spender;
    // A call to an address without a contract returns "0x".
    for (const std::string& word : {std::string("0x"), std::string("12"), "0x1" + std::string(64, '0')})
        EXPECT_THROW(DecodeAmount(word), std::invalid_argument) << word;
}

} // namespace
} // namespace Brackenvow::Wallet::Abi
