#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Calls of contracts whose arguments are addresses and 256-bit amounts. Addresses and call data are hexadecimal with
/// "0x", amounts decimal. Anything else is refused with `std::invalid_argument`.
namespace Brackenvow::Wallet::Abi
{

/// The parameter types of the function with that name and that many parameters in a contract's JSON interface.
std::vector<std::string> ParameterTypes(std::string_view abi, std::string_view function, std::size_t count);

std::string EncodeCall(std::string_view function, const std::vector<std::string>& types,
                       const std::vector<std::string>& arguments);

/// The decimal digits of a quantity or a returned word, of at most 256 bits.
std::string DecodeAmount(std::string_view hex);

} // namespace Brackenvow::Wallet::Abi
