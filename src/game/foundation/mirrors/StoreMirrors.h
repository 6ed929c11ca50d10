/*
 * Holds the editable forms of store products and of the items an account has. They nest from item
 * to product to details to medicine data, and each converts itself with ToDto and the static
 * FromDto.
 */
#pragma once

#include "shared-data/records/StoreRecords.h"

namespace Brackenvow
{

struct StoreProductMedicineDataWrapper
{
    StoreProductMedicineData ToDto() const { return {HealHp}; }
    static StoreProductMedicineDataWrapper FromDto(const StoreProductMedicineData& dto) { return {dto.HealHp}; }

    int HealHp = 0;
};

struct StoreProductDetailsWrapper
{
    StoreProductDetails ToDto() const;
    static StoreProductDetailsWrapper FromDto(const StoreProductDetails& dto);

    std::optional<StoreProductMedicineDataWrapper> Medicine;
};

struct StoreProductDtoWrapper
{
    StoreProductDto ToDto() const;
    static StoreProductDtoWrapper FromDto(const StoreProductDto& dto);

    /// A view of `TypeVal`.
    std::optional<StoreProductType> Type() const;
    void SetType(std::optional<StoreProductType> type);

    NullableString Id;
    // The number is what is stored and converted; Type and SetType only translate it.
    std::optional<int> TypeVal;
    NullableString Image;
    std::vector<std::string> Images;
    // Both conversions copy the optional itself, so an absent price stays distinct from a price of
    // 0.
    std::optional<std::uint32_t> CoinPrice;
    std::optional<std::uint32_t> CrystalPrice;
    std::optional<StoreProductDetailsWrapper> Details;
    NullableString Name;
    NullableString Description;
    bool IsDeleted = false;
    bool AllowedForBuy = false;
    std::optional<int> MaxCountPerAccount;
};

struct AccountEquipmentItemDtoWrapper
{
    AccountEquipmentItemDto ToDto() const;
    static AccountEquipmentItemDtoWrapper FromDto(const AccountEquipmentItemDto& dto);

    std::int64_t Id = 0;
    NullableString ProductId;
    // Converted independently of ProductId, which is kept even if the product is absent.
    std::optional<StoreProductDtoWrapper> Product;
    std::uint32_t Count = 0;
};

} // namespace Brackenvow
