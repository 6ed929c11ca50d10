/*
 * Declares the store's two requests as an interface and its final implementation, which inherits
 * its constructors and keeps no state of its own.
 */
#pragma once

#include "client-sdk/services/SdkService.h"
#include "shared-data/records/StoreRecords.h"

namespace Brackenvow::Sdk
{

/// The store's products, and buying them.
class IStoreService : public ISdkService
{
public:
    virtual RequestPtr<std::vector<StoreProductDto>> GetByFilter(const StoreProductFilterDto& filter) const = 0;
    virtual RequestPtr<StoreBuyResultDto> BuyProduct(const StoreBuyRequestDto& request) const = 0;
};

class StoreService final : public SdkService<IStoreService>
{
public:
    // Both methods append a part that starts with a slash, so this must not end in one.
    static constexpr std::string_view SelfUrlHost = "/api/app/store";

    using SdkService::SdkService;

    RequestPtr<std::vector<StoreProductDto>> GetByFilter(const StoreProductFilterDto& filter) const override;
    RequestPtr<StoreBuyResultDto> BuyProduct(const StoreBuyRequestDto& request) const override;
};

} // namespace Brackenvow::Sdk
