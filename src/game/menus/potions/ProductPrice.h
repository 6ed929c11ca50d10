#pragma once

#include "shared-data/records/StoreRecords.h"

namespace Brackenvow
{

/// What one of a product costs: its price in coins if it has one, and otherwise in crystals.
struct ProductPrice
{
    explicit ProductPrice(const StoreProductDto& product)
        : InCoins(product.CoinPrice.has_value()), Amount(product.CoinPrice.value_or(product.CrystalPrice.value_or(0)))
    {}

    /// An id of `IconsData`.
    std::string CurrencyIcon() const { return InCoins ? "hard_currency" : "soft_currency"; }
    bool IsHardCurrency() const { return InCoins && Amount > 0; }

    bool InCoins;
    std::uint32_t Amount;
};

} // namespace Brackenvow
