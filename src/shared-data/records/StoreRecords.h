/*
 * Describes what the store offers, what a purchase asks for and returns, and what an account owns.
 * StoreProductDto is the product as it is read, and StoreProductEditDto is the form in which it is
 * written, with room for new pictures. A purchase refers to the product by id only, while an owned
 * item has the id and may also embed the whole product.
 */
#pragma once

#include "shared-data/records/ImageEditDto.h"

namespace Brackenvow
{

struct StoreProductMedicineData
{
    int HealHp = 0;
};
BRACKENVOW_RECORD(StoreProductMedicineData, "StoreProduct", (), (HealHp))

struct StoreProductDetails
{
    // Absent for a product without medicine data, so test it before reading HealHp.
    std::optional<StoreProductMedicineData> Medicine;
};
BRACKENVOW_RECORD(StoreProductDetails, "StoreProduct", (), (Medicine))

/// A product of the store. An absent price means that it cannot be bought in that currency.
struct StoreProductDto : BaseDto
{
    NullableString Id;
    // The only stored form of the type. Type() and SetType() convert it on each call, so there is
    // no second copy to keep in step.
    std::optional<int> TypeVal;
    NullableString IconId;
    NullableString Image;
    std::vector<std::string> Images;
    std::optional<std::uint32_t> CoinPrice;
    std::optional<std::uint32_t> CrystalPrice;
    std::optional<StoreProductDetails> Details;
    NullableString Name;
    StringMap NameTranslations;
    NullableString Description;
    StringMap DescriptionTranslations;
    bool IsDeleted = false;
    bool AllowedForBuy = false;
    std::optional<int> MaxCountPerAccount;

    std::optional<StoreProductType> Type() const
    {
        // The number is cast without a range check: 0 gives Medicine, while 5 gives a value that
        // no member has, so a switch over the result needs a default case. An absent number stays
        // absent.
        return TypeVal ? std::optional(static_cast<StoreProductType>(*TypeVal)) : std::nullopt;
    }
    void SetType(std::optional<StoreProductType> value)
    {
        // An absent value clears the number instead of writing 0, which would mean Medicine.
        TypeVal = value ? std::optional(static_cast<int>(*value)) : std::nullopt;
    }

    // Pairs the accessor's name with that of the stored member. The names are plain text here, so
    // a rename of TypeVal has to be repeated in this line.
    static constexpr std::string_view JsonAlias[] = {"Type", "TypeVal"};
};
BRACKENVOW_RECORD(StoreProductDto, "StoreProduct", (BaseDto),
                  (Id, TypeVal, IconId, Image, Images, CoinPrice, CrystalPrice, Details, Name, NameTranslations,
                   Description, DescriptionTranslations, IsDeleted, AllowedForBuy, MaxCountPerAccount))

/// The authoring form of a product.
struct StoreProductEditDto
{
    NullableString Id;
    // Not optional, unlike the type in StoreProductDto: a record whose type was never set already
    // says Medicine, the member numbered 0.
    StoreProductType Type{};
    NullableString Name;
    StringMap NameTranslations;
    NullableString Description;
    StringMap DescriptionTranslations;
    std::optional<ImageEditDto> NewImage;
    std::optional<std::vector<ImageEditDto>> NewImages;
    // Absent and empty are distinct here, whereas Images in StoreProductDto is a plain list that
    // cannot be absent.
    std::optional<std::vector<std::string>> Images;
    std::optional<std::uint32_t> CoinPrice;
    std::optional<std::uint32_t> CrystalPrice;
    std::optional<StoreProductDetails> Details;
    bool IsDeleted = false;
    NullableString IconId;
    bool AllowedForBuy = false;
    std::optional<int> MaxCountPerAccount;
};
BRACKENVOW_RECORD(StoreProductEditDto, "StoreProduct", (),
                  (Id, Type, Name, NameTranslations, Description, DescriptionTranslations, NewImage, NewImages, Images,
                   CoinPrice, CrystalPrice, Details, IsDeleted, IconId, AllowedForBuy, MaxCountPerAccount))

struct StoreProductFilterDto
{
};
BRACKENVOW_RECORD(StoreProductFilterDto, "StoreProduct", (), ())

struct StoreBuyRequestDto
{
    NullableString ProductId;
    // Holds at most 65535. A larger int assigned to it wraps, so 65537 would become 1; check the
    // range before storing.
    std::uint16_t Quantity = 0;
};
BRACKENVOW_RECORD(StoreBuyRequestDto, "Store", (), (ProductId, Quantity))

/// The outcome of a purchase or a reshuffle, with the balances after it.
struct StoreBuyResultDto
{
    bool Success = false;
    bool ShowErc20ApproveModal = false;
    NullableString ErrMessage;
    Decimal CrystalBalance;
    Decimal CoinBalance;
    Decimal AllowanceCoinBalance;
};
BRACKENVOW_RECORD(StoreBuyResultDto, "Store", (),
                  (Success, ShowErc20ApproveModal, ErrMessage, CrystalBalance, CoinBalance, AllowanceCoinBalance))

/// An item that an account owns.
struct AccountEquipmentItemDto : BaseDto
{
    std::int64_t Id = 0;
    NullableString ProductId;
    // May be absent, in which case ProductId is what still identifies the product.
    std::optional<StoreProductDto> Product;
    bool ForTutorialMode = false;
    std::uint32_t Count = 0;
};
BRACKENVOW_RECORD(AccountEquipmentItemDto, "AccountEquipment", (BaseDto),
                  (Id, ProductId, Product, ForTutorialMode, Count))

} // namespace Brackenvow
