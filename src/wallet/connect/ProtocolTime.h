#pragma once

#include <cstdint>

// WalletConnect's times, read from the scheduler's clock. Main thread only.
namespace Brackenvow::Wallet
{

/// How long a player has to scan a code or to answer in the wallet, in seconds.
constexpr int AnswerSeconds = 5 * 60;

std::int64_t UnixSeconds();

/// Made of the time, as peers expect, so that it differs from those of earlier runs too.
std::int64_t NextRequestId();

} // namespace Brackenvow::Wallet
