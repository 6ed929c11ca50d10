/*
 * Checks hashing, address checksums and personal signatures against known values, and that
 * malformed addresses, signatures and keys are refused.
 */
#include "wallet/ethereum/Keccak.h"
#include "wallet/ethereum/Signatures.h"

#include <gtest/gtest.h>

namespace Brackenvow::Wallet
{

namespace
{

TEST(Ethereum, HashesAndChecksumsAsPublished)
{
    EXPECT_EQ(ToHex(Keccak256({})), "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470");
    // The case of the letters is the checksum, so getting the same text back shows that it was
    // computed correctly.
    for (const char* text : {"0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed", "0xfB6916095ca1df60bB79Ce92cE3Ea74c37c5d359",
                             "0x52908400098527886E0F7030069857D2E4169EE7"})
        EXPECT_EQ(Address::Parse(text).value().ToString(), text);
    // The third has no prefix but is 42 characters long, so a check of the length alone would let
    // it through.
    for (const char* text :
         {"", "0x12", "5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed00", "0xZaAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"})
        EXPECT_FALSE(Address::Parse(text)) << text;
}

TEST(Ethereum, SignsAndRecoversAsOtherWalletsDo)
{
    // A well-known example key, which guards nothing.
    const PrivateKey key(*FromHex("4c0ab6625fdd4b97f9725e3f91fdaabefeb6d482746a4af40f53399132fc61c1"));
    // The two 32-byte halves of the signature; the recovery byte is appended below.
    const std::string rs = "0xb91467e570a6466aa9e9876cbcd013baba02900b8979d43fe208a4a4f339f5fd"
                           "6007e74cd82e037b800186422fc2da167c747ef045e5d18a5f5d4300f8e1a029";
    EXPECT_EQ(key.GetAddress().ToString(), "0x2c7536E3605D9C16a7a3D7b1898e529396a65c23");
    EXPECT_EQ(key.SignPersonalMessage("Some data"), rs + "1c");

    EXPECT_EQ(RecoverPersonalSigner("Some data", rs + "1c"), key.GetAddress());
    // Hex 1c is 28, which is 27 plus the recovery id 1, so both endings mean the same.
    EXPECT_EQ(RecoverPersonalSigner("Some data", rs + "01"), key.GetAddress());
    EXPECT_NE(RecoverPersonalSigner("Other data", rs + "1c"), key.GetAddress());
    for (const std::string& malformed : {rs, rs + "05", rs + "ff", "0x" + std::string(130, '0'), std::string()})
        EXPECT_FALSE(RecoverPersonalSigner("Some data", malformed)) << malformed;
    // Zero lies outside the range of valid private keys.
    EXPECT_THROW(PrivateKey(Bytes(32)), std::invalid_argument);
}

} // namespace

} // namespace Brackenvow::Wallet
