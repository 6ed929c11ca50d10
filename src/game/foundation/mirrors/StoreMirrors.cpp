/*
 * Converts store products, their details and an account's items between mirrors and records. An
 * item converts its product, a product its details, and the details their medicine data; a part
 * that is absent stays absent at each level.
 */
#include "game/foundation/mirrors/StoreMirrors.h"

#include "game/foundation/mirrors/Mirroring.h"

namespace Brackenvow
{

namespace
{

// Serves both directions, so a field that both sides share is listed once. Only the details differ
// in type, which is why their converter is an argument.
template <class To, class From>
To ConvertProduct(const From& from, auto convertDetails)
{
    To to;
    to.Id = from.Id;
    to.TypeVal = from.TypeVal;
    to.Image = from.Image;
    to.Images = from.Images;
    to.CoinPrice = from.CoinPrice;
    to.CrystalPrice = from.CrystalPrice;
    to.Details = ConvertPresent(from.Details, convertDetails);
    to.Name = from.Name;
    to.Description = from.Description;
    to.IsDeleted = from.IsDeleted;
    to.AllowedForBuy = from.AllowedForBuy;
    to.MaxCountPerAccount = from.MaxCountPerAccount;
    return to;
}

} // namespace

StoreProductDetails StoreProductDetailsWrapper::ToDto() const
{
    // Details without medicine remain present and merely have an empty member.
    return {ConvertPresent(Medicine, &StoreProductMedicineDataWrapper::ToDto)};
}

StoreProductDetailsWrapper StoreProductDetailsWrapper::FromDto(const StoreProductDetails& dto)
{
    return {ConvertPresent(dto.Medicine, &StoreProductMedicineDataWrapper::FromDto)};
}

StoreProductDto StoreProductDtoWrapper::ToDto() const
{
    return ConvertProduct<StoreProductDto>(*this, &StoreProductDetailsWrapper::ToDto);
}

StoreProductDtoWrapper StoreProductDtoWrapper::FromDto(const StoreProductDto& dto)
{
    return ConvertProduct<StoreProductDtoWrapper>(dto, &StoreProductDetailsWrapper::FromDto);
}

std::optional<StoreProductType> StoreProductDtoWrapper::Type() const
{
    // An absent number gives no type, but 0 is a present number and is cast like the others.
    return ConvertPresent(TypeVal, [](int number) { return static_cast<StoreProductType>(number); });
}

void StoreProductDtoWrapper::SetType(std::optional<StoreProductType> type)
{
    // Passing no type clears the number.
    TypeVal = ConvertPresent(type, [](StoreProductType member) { return static_cast<int>(member); });
}

AccountEquipmentItemDto AccountEquipmentItemDtoWrapper::ToDto() const
{
    return {.Id = Id,
            .ProductId = ProductId,
            .Product = ConvertPresent(Product, &StoreProductDtoWrapper::ToDto),
            .Count = Count};
}

AccountEquipmentItemDtoWrapper AccountEquipmentItemDtoWrapper::FromDto(const AccountEquipmentItemDto& dto)
{
    // Filled by position, so this order must follow the fields of the mirror.
    return {dto.Id, dto.ProductId, ConvertPresent(dto.Product, &StoreProductDtoWrapper::FromDto), dto.Count};
}

} // namespace Brackenvow
