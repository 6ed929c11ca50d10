#pragma once

#include "stand-in/Realm.h"

// What the server keeps, in the records that the client reads.

namespace Brackenvow::StandIn
{

AccountDto DescribeAccount(const Realm& realm, const Account& account);
CurrentUserDto DescribeUser(const Realm& realm, const Account& account);

/// The outcome of a purchase that `problem` stopped, or of one that went through.
StoreBuyResultDto DescribePurchase(const Realm& realm, const Account& account,
                                   const std::optional<std::string>& problem);

/// None for a product that has since left the table.
std::optional<AccountEquipmentItemDto> DescribeItem(const Tables& tables, const OwnedItem& item);

} // namespace Brackenvow::StandIn
