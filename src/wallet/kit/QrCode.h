#pragma once

#include <string>
#include <vector>

namespace Brackenvow::Wallet
{

/// The squares of a text's QR code, without the blank margin that a scanner needs round them.
class QrCode
{
public:
    /// Throws if the text is empty or too long for a code.
    explicit QrCode(const std::string& text);

    int Side() const { return _side; }
    /// From the top left.
    bool IsDark(int x, int y) const { return _isDark[static_cast<std::size_t>(y * _side + x)]; }

private:
    int _side = 0;
    std::vector<bool> _isDark;
};

} // namespace Brackenvow::Wallet
